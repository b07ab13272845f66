#!/bin/sh
# Builds the page templates and the stylesheet shipped in data/ and notes/
# from the UTF-8 sources in art/templates/: Windows-1250 bytes, CR LF line ends.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
src="$here/templates"

to_cp1250_crlf() {
  iconv -f UTF-8 -t WINDOWS-1250 "$1" | sed 's/\r*$/\r/' > "$2"
}

to_cp1250_crlf "$src/szablon.html" "$root/data/szablon.html"
to_cp1250_crlf "$src/szablon_produkty.html" "$root/data/szablon_produkty.html"
to_cp1250_crlf "$src/szablon_lista.html" "$root/data/szablon_lista.html"
to_cp1250_crlf "$src/style.css" "$root/data/style.css"
cp "$root/data/style.css" "$root/notes/style.css"
echo "templates: data/szablon.html data/szablon_produkty.html data/szablon_lista.html data/style.css notes/style.css"

#pragma once
// A recipe page and its picture fetched by address: http and https only, a bounded number of
// redirects, a size limit and a time limit, the page's charset honoured. Nothing on the page
// is run; nothing but the page and the picture asked for is fetched.

#include <cstddef>
#include <functional>
#include <string>

#include "core/text/errors.h"

namespace solvarin {

// A fetch that failed; what() says why in Polish, for the cook.
class FetchError : public Error {
public:
    using Error::Error;
};

// Invariant: every limit positive.
struct FetchLimits {
    std::size_t maxBytes = std::size_t{64} << 20; // a recipe page's limit (kMaxRecipePageBytes)
    int timeoutMs = 30000;                        // for the whole fetch, redirects included
    int maxRedirects = 5;
};

// The limits for a recipe's picture: smaller than a page's.
FetchLimits PictureLimits();

struct FetchedPage {
    std::string url;  // the address the page came from, after redirects
    std::string utf8; // the page as UTF-8
};

// Called with the bytes received so far and the total (-1 when not known); returning false
// cancels the fetch (FetchError "Pobieranie przerwano.").
using FetchProgress = std::function<bool(long long received, long long total)>;

// Fetches the page at the address and decodes it from the charset its Content-Type names, else
// the one its page declares (DeclaredCharset), else UTF-8. Throws FetchError: an address that
// is not http or https (a redirect too), more than maxRedirects redirects, more than maxBytes,
// no answer within timeoutMs, a refused or failed connection, an HTTP error status. Needs a
// QCoreApplication.
FetchedPage FetchPage(const std::string& url, const FetchLimits& limits = {},
                      const FetchProgress& progress = {});

// Fetches a recipe's picture: the bytes of a JPEG, PNG or WebP image (told by its first
// bytes); throws FetchError as FetchPage does, and for anything else.
std::string FetchPicture(const std::string& url, const FetchLimits& limits = PictureLimits());

} // namespace solvarin

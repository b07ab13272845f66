#!/usr/bin/python3
"""Two real Syncthing devices on 127.0.0.1 share one book folder between two program folders.

Shows, each within a bound: a recipe written on A appears on B and renders there byte for byte;
its photo travels; an edit on A while the link is paused and an edit on B end as two versions
both machines keep intact; a recipe deleted on A while edited on B survives as the edit; plan entries made on both at once are all on both. Prints how long a
change took to arrive. Every instance is stopped by its own process id, also on failure.
"""
import json
import os
import pathlib
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import urllib.request
import xml.etree.ElementTree as ET

DB, SOURCE = sys.argv[1], pathlib.Path(sys.argv[2])
BOUND_S = 60
TITLE = "Pigwowiec w miodzie"

OWN_RECIPE = """<?xml version="1.0" encoding="windows-1250"?>
<MelvaroExpress>
  <slowniki>
   <skladniki>
    <skladnik nazwa="pigwowiec" m.lp="pigwowiec" m.lm="pigwowce" d.lm="pigwowców" d.lp="pigwowca"/>
   </skladniki>
  </slowniki>
  <przepisy>
    <przepis tytul="{title}" autor="Anna" porcje="4" czas="0:40">
      <kategoria nazwa="Desery"/>
      <skladnik nazwa="pigwowiec" ilosc="5" jednostka="szt.">dojrzałe</skladnik>
      <skladnik nazwa="cukier" ilosc="1 1/2" jednostka="szklanka"></skladnik>
      <opis>{step}</opis>
    </przepis>
  </przepisy>
</MelvaroExpress>
"""


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def db(*args, check=True):
    r = subprocess.run([DB, *map(str, args)], capture_output=True)
    if check and r.returncode != 0:
        raise AssertionError(f"solvarin-db {args}: {r.returncode} {r.stderr.decode()}")
    return r


def wait_for(what, test, bound=BOUND_S):
    start = time.monotonic()
    while time.monotonic() - start < bound:
        if test():
            return time.monotonic() - start
        time.sleep(0.2)
    raise AssertionError(f"not within {bound} s: {what}")


class Device:
    def __init__(self, name, root):
        self.name = name
        self.home = root / f"home-{name}"
        self.prog = root / f"prog-{name}"
        self.book = root / f"book-{name}"
        self.port, self.gui = free_port(), free_port()
        out = subprocess.run(["syncthing", "generate", f"--home={self.home}",
                              "--no-default-folder"], capture_output=True, text=True)
        self.id = re.search(r"Device ID: (\S+)", out.stdout + out.stderr).group(1)
        self.key = ET.parse(self.home / "config.xml").find("gui/apikey").text
        self.proc = None
        (self.prog / "moje").mkdir(parents=True)
        shutil.copytree(SOURCE / "data", self.prog / "data")
        (self.book / ".stfolder").mkdir(parents=True)

    def configure(self, other):
        path = self.home / "config.xml"
        tree = ET.parse(path)
        cfg = tree.getroot()
        options = cfg.find("options")
        settings = {"listenAddress": f"tcp://127.0.0.1:{self.port}",
                    "globalAnnounceEnabled": "false", "localAnnounceEnabled": "false",
                    "relaysEnabled": "false", "natEnabled": "false", "startBrowser": "false",
                    "crashReportingEnabled": "false", "urAccepted": "-1",
                    "autoUpgradeIntervalH": "0", "stunKeepaliveStartS": "0",
                    "stunKeepaliveMinS": "0",
                    # A resumed link is dialled again at once, not after a minute.
                    "reconnectionIntervalS": "1"}
        for key, value in settings.items():
            element = options.find(key)
            if element is None:
                element = ET.SubElement(options, key)
            element.text = value
        for server in options.findall("stunServer"):
            options.remove(server)
        cfg.find("gui/address").text = f"127.0.0.1:{self.gui}"
        peer = ET.SubElement(cfg, "device", id=other.id, name=other.name, compression="metadata",
                             introducer="false")
        ET.SubElement(peer, "address").text = f"tcp://127.0.0.1:{other.port}"
        folder = ET.SubElement(cfg, "folder", id="ksiazka", label="ksiazka", path=str(self.book),
                               type="sendreceive", rescanIntervalS="5", fsWatcherEnabled="true",
                               fsWatcherDelayS="1")
        for device in (self, other):
            ET.SubElement(folder, "device", id=device.id)
        ET.SubElement(folder, "maxConflicts").text = "10"
        tree.write(path)

    def start(self):
        self.proc = subprocess.Popen(
            ["syncthing", "serve", f"--home={self.home}", "--no-browser", "--no-restart",
             "--no-upgrade"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)

    def stop(self):
        if self.proc and self.proc.poll() is None:
            os.kill(self.proc.pid, signal.SIGTERM)
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.kill(self.proc.pid, signal.SIGKILL)
                self.proc.wait()

    def rest(self, method, path):
        request = urllib.request.Request(f"http://127.0.0.1:{self.gui}{path}", method=method,
                                         headers={"X-API-Key": self.key})
        with urllib.request.urlopen(request, timeout=5) as response:
            body = response.read()
        return json.loads(body) if body else None

    def connected(self, other):
        try:
            conns = self.rest("GET", "/rest/system/connections")["connections"]
            return conns.get(other.id, {}).get("connected", False)
        except OSError:
            return False

    def recipe_dir(self):
        return self.book / TITLE

    def own_recipe(self, step):
        fixture = self.prog / "przepis.xml"
        fixture.write_bytes(OWN_RECIPE.format(title=TITLE, step=step).encode("cp1250"))
        own = self.prog / "moje" / "przepisy.xml"
        if own.exists():
            own.unlink()
        db("import", self.prog, fixture)


def conflict_copies(device):
    return sorted(p for p in device.recipe_dir().glob("recipe.sync-conflict-*.json"))


def versions(device):
    """The recipe's file and its conflict copies; None while the engine is replacing one."""
    try:
        return sorted(p.read_bytes() for p in [device.recipe_dir() / "recipe.json",
                                                *conflict_copies(device)])
    except FileNotFoundError:
        return None


def in_step(a, b):
    """Both devices idle, needing nothing, each holding all of the other's changes."""
    try:
        for x, y in ((a, b), (b, a)):
            status = x.rest("GET", "/rest/db/status?folder=ksiazka")
            if status["state"] != "idle" or status["needTotalItems"] != 0:
                return False
            done = x.rest("GET", f"/rest/db/completion?folder=ksiazka&device={y.id}")
            if done["completion"] != 100 or done["needItems"] != 0:
                return False
        return True
    except OSError:
        return False


def scan(*devices):
    """Each device looks at its folder now (the call returns when the scan is done)."""
    for device in devices:
        device.rest("POST", "/rest/db/scan?folder=ksiazka")


def pause(a, b):
    # Only a quiet link shows what two offline edits do, not an exchange still under way.
    wait_for("both devices in step", lambda: in_step(a, b))
    a.rest("POST", f"/rest/system/pause?device={b.id}")
    b.rest("POST", f"/rest/system/pause?device={a.id}")
    wait_for("the link paused", lambda: not a.connected(b) and not b.connected(a))


def resume(a, b):
    scan(a, b)
    a.rest("POST", f"/rest/system/resume?device={b.id}")
    b.rest("POST", f"/rest/system/resume?device={a.id}")


def main():
    root = pathlib.Path(tempfile.mkdtemp(prefix="solvarin-sync-"))
    a, b = Device("A", root), Device("B", root)
    try:
        a.configure(b)
        b.configure(a)
        a.start()
        b.start()
        wait_for("the two devices connect", lambda: a.connected(b) and b.connected(a))

        # A recipe written on A arrives on B and renders there as on A.
        a.own_recipe("Pigwowce umyj, pokrój i zasyp cukrem.")
        page_a = db("render", a.prog, TITLE).stdout
        written = time.monotonic()
        db("book-export", a.prog, a.book, TITLE)
        arrived = wait_for("the recipe on B",
                           lambda: (b.recipe_dir() / "recipe.json").exists() and
                           (b.recipe_dir() / "recipe.json").read_bytes() ==
                           (a.recipe_dir() / "recipe.json").read_bytes())
        print(f"a new recipe arrived after {time.monotonic() - written:.1f} s")
        assert db("render", b.prog, TITLE, check=False).returncode == 1  # not B's own
        page_b = db("render", b.prog, "--book", b.book, TITLE).stdout
        assert page_b == page_a, "the page on B differs from A's"

        # The photo travels with it.
        photo = os.urandom(50000)
        (a.recipe_dir() / "full.jpg").write_bytes(photo)
        took = wait_for("the photo on B", lambda: (b.recipe_dir() / "full.jpg").exists() and
                        (b.recipe_dir() / "full.jpg").read_bytes() == photo)
        print(f"a photo arrived after {took:.1f} s")

        # Both machines change the recipe while their link is paused.
        pause(a, b)
        a.own_recipe("Wersja A: pigwowce zasyp cukrem na noc.")
        db("book-export", a.prog, a.book, TITLE)
        b.own_recipe("Wersja B: pigwowce gotuj z miodem.")
        db("book-export", b.prog, b.book, TITLE)
        both = sorted([(a.recipe_dir() / "recipe.json").read_bytes(),
                       (b.recipe_dir() / "recipe.json").read_bytes()])
        resume(a, b)
        took = wait_for("two versions on both machines",
                        lambda: versions(a) == both and versions(b) == both, bound=90)
        print(f"the conflict showed on both after {took:.1f} s")
        for device in (a, b):
            check = db("book-check", device.book, check=False)
            assert check.returncode == 1, check
            assert f"conflict\t{TITLE}\trecipe.sync-conflict-" in check.stdout.decode(), check
            texts = b"".join(versions(device)).decode()
            assert "Wersja A" in texts and "Wersja B" in texts

        # The cook keeps one version (A's current file): the copy goes, on both machines.
        for copy in conflict_copies(a):
            copy.unlink()
        wait_for("one version on both", lambda: not conflict_copies(a) and
                 not conflict_copies(b) and versions(a) == versions(b))

        # Deleted on A while edited on B: the edit survives, on both machines.
        pause(a, b)
        shutil.rmtree(a.recipe_dir())
        b.own_recipe("Wersja C: pigwowce z imbirem.")
        db("book-export", b.prog, b.book, TITLE)
        resume(a, b)
        took = wait_for("the edit back on A",
                        lambda: versions(a) is not None and versions(a) == versions(b) and
                        b"Wersja C" in b"".join(versions(a)), bound=90)
        print(f"a recipe deleted on A while edited on B came back as the edit after {took:.1f} s")

        # Plan entries made on both machines at once are all on both.
        db("book-plan", a.prog, a.book, f"{TITLE}=2", "Bigos=4")
        db("book-plan", b.prog, b.book, "Pierogi z jagodami=6")
        plan = lambda d: db("book-plan", d.prog, d.book).stdout
        took = wait_for("every plan entry on both machines",
                        lambda: plan(a) == plan(b) and plan(a).count(b"\n") == 3)
        print(f"plan entries of both machines met after {took:.1f} s")
        print(plan(a).decode(), end="")
        print("PASS")
    except AssertionError:
        for device in (a, b):
            for path in sorted(device.book.rglob("*")):
                print(device.name, path.relative_to(device.book), file=sys.stderr)
        raise
    finally:
        a.stop()
        b.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()

"""Drives the real pylo as a user does: a fresh private home, a private sound server with a null
output, the session bus of the caller (run under dbus-run-session), the window read and pressed
through the accessibility tree, and the media controls read with playerctl.

Every wait has a limit and fails loudly when it passes."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# The sanitizer build starts slowly on a busy machine.
START_LIMIT = 90.0
STEP_LIMIT = 30.0
POLL = 0.1


class JourneyError(AssertionError):
    pass


# What `run_journeys.py` answers when a tool is missing: skipped for ctest, failed under CI.
SKIPPED = 77


def under_ci():
    """Whether the journeys run under CI, where the install script provides every tool."""
    return os.environ.get("CI", "") not in ("", "false", "0")


def need(case, present, what):
    """Leaves a journey whose tool is missing: skipped here, failed under CI, where a skip would
    hide a loss."""
    if present:
        return
    if under_ci():
        case.fail("missing under CI, which installs it: " + what)
    case.skipTest("missing here: " + what)


def missing_answer(why):
    """The exit code for a run that cannot start for want of a tool."""
    print("journeys %s: %s" % ("failed" if under_ci() else "skipped", why))
    return 1 if under_ci() else SKIPPED


def missing_tools(extra=()):
    """The programs and modules a journey needs that this machine lacks."""
    missing = [tool for tool in ("Xvfb", "xvfb-run", "dbus-run-session", "playerctl", "pulseaudio", "ffmpeg")
               + tuple(extra) if shutil.which(tool) is None]
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi2-core")
    return missing


def wait_until(what, check, limit=STEP_LIMIT):
    """Polls `check` until it gives something true and returns it; fails naming `what`."""
    deadline = time.monotonic() + limit
    while True:
        found = check()
        if found:
            return found
        if time.monotonic() > deadline:
            raise JourneyError("waited %.0f s for %s" % (limit, what))
        time.sleep(POLL)


def run(args, limit=STEP_LIMIT, env=None, check=True):
    done = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=limit, text=True)
    if check and done.returncode != 0:
        raise JourneyError("%s failed (%d): %s" % (" ".join(args), done.returncode, done.stderr.strip()))
    return done.stdout


def private_folder(parent=None, prefix="pylo-"):
    folder = tempfile.mkdtemp(prefix=prefix, dir=parent)
    os.chmod(folder, 0o700)
    return folder


# --- a web server --------------------------------------------------------------------------

NGINX = "/usr/sbin/nginx"


class Nginx:
    """A real nginx serving `root` on 127.0.0.1 on a free port: run as the current user in the
    foreground from a generated configuration in a private folder (logs, pid and temporary
    paths inside it). `close` ends only the process it started."""

    def __init__(self, root):
        import socket
        self.folder = private_folder(prefix="pylo-nginx-")
        self.log = os.path.join(self.folder, "access.log")
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            self.port = probe.getsockname()[1]
        temp = os.path.join(self.folder, "temp")
        for name in ("body", "proxy", "fastcgi", "uwsgi", "scgi"):
            os.makedirs(os.path.join(temp, name))
        config = os.path.join(self.folder, "nginx.conf")
        with open(config, "w") as f:
            f.write("master_process off;\nerror_log %s info;\nevents { worker_connections 64; }\nhttp {\n"
                    "  log_format probe '$request_method $uri \"$http_range\" $status $body_bytes_sent';\n"
                    "  access_log %s probe;\n"
                    "  client_body_temp_path %s/body; proxy_temp_path %s/proxy; fastcgi_temp_path %s/fastcgi;\n"
                    "  uwsgi_temp_path %s/uwsgi; scgi_temp_path %s/scgi;\n"
                    "  types { application/rss+xml xml; audio/mpeg mp3; }\n"
                    "  default_type application/octet-stream;\n"
                    "  server { listen 127.0.0.1:%d; server_name localhost; root \"%s\"; }\n}\n"
                    % ((os.path.join(self.folder, "error.log"), self.log) + (temp,) * 5
                       + (self.port, os.path.abspath(root))))
        self.process = subprocess.Popen(
            [NGINX, "-p", self.folder + "/", "-c", config, "-e", os.path.join(self.folder, "error.log"),
             "-g", "daemon off; pid %s;" % os.path.join(self.folder, "nginx.pid")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until("nginx on port %d" % self.port, self.answers)

    @property
    def base(self):
        return "http://127.0.0.1:%d" % self.port

    def answers(self):
        import socket
        if self.process.poll() is not None:
            with open(os.path.join(self.folder, "error.log")) as f:
                raise JourneyError("nginx ended: %s" % f.read()[-2000:])
        try:
            socket.create_connection(("127.0.0.1", self.port), timeout=0.5).close()
            return True
        except OSError:
            return False

    def requests(self):
        """The answered requests, one line each: method, path, range, status, bytes sent."""
        try:
            with open(self.log) as f:
                return f.read().splitlines()
        except FileNotFoundError:
            return []

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)


# --- a secret service ------------------------------------------------------------------------

KEYRING = "/usr/bin/gnome-keyring-daemon"


class Keyring:
    """gnome-keyring's secret service on the journey's session bus, which starts none on demand:
    its login keyring made in the program's fresh home and unlocked with a password of its own,
    its sockets in the program's runtime folder. `close` ends only its daemon."""

    def __init__(self, pylo):
        import secrets
        control = private_folder(pylo.runtime, "keyring-")
        self.process = subprocess.Popen([KEYRING, "--foreground", "--unlock", "--components=secrets",
                                         "--control-directory=" + control], env=dict(pylo.env),
                                        stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(pylo.root, "keyring.err"), "a"))
        self.process.stdin.write(secrets.token_hex(12).encode())
        self.process.stdin.close()
        wait_until("the secret service on the bus", self.answers, 20)

    def answers(self):
        if self.process.poll() is not None:
            raise JourneyError("gnome-keyring-daemon ended (%d)" % self.process.returncode)
        names = run(["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                     "org.freedesktop.DBus.ListNames"], check=False)
        return '"org.freedesktop.secrets"' in names

    def close(self):
        end_process(self.process)


def end_process(process, patience=10):
    """Ends `process` if it still runs: asked first, killed after `patience` seconds."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait(patience)


# --- songs -----------------------------------------------------------------------------------

def make_cover(path, seed):
    """A square cover of two colours picked from `seed`."""
    hue = (seed * 47) % 360
    colour = "hsl(%d,60%%,45%%)" % hue
    other = "hsl(%d,70%%,25%%)" % ((hue + 140) % 360)
    run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
         "gradients=s=320x320:c0=%s:c1=%s:seed=%d:duration=1" % (hsl_hex(colour), hsl_hex(other), seed),
         "-frames:v", "1", path])


def hsl_hex(hsl):
    import colorsys
    h, s, l = (float(part.strip("%")) for part in hsl[4:-1].split(","))
    r, g, b = colorsys.hls_to_rgb(h / 360, l / 100, s / 100)
    return "0x%02x%02x%02x" % (int(r * 255), int(g * 255), int(b * 255))


def make_song(path, title, artist, album, track, seconds=20, frequency=440, cover=None):
    """A short tagged MP3 (a sine tone), with its album's cover when given."""
    args = ["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
            "sine=frequency=%d:duration=%d:sample_rate=22050" % (frequency, seconds)]
    if cover:
        args += ["-i", cover, "-map", "0:a", "-map", "1:v", "-c:v", "copy", "-disposition:v", "attached_pic"]
    args += ["-c:a", "libmp3lame", "-b:a", "32k", "-id3v2_version", "3",
             "-metadata", "title=" + title, "-metadata", "artist=" + artist,
             "-metadata", "album=" + album, "-metadata", "track=%d" % track, path]
    run(args, limit=60)
    return path


def make_library(folder, artists, albums_per_artist, songs_per_album, seconds=20):
    """Tagged songs in artist/album folders: one tone encoded once, then copied with each song's
    tags, so hundreds of songs take seconds. Gives {artist: {album: [titles in track order]}}."""
    tone = os.path.join(folder, ".tone.mp3")
    run(["ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
         "sine=frequency=440:duration=%d:sample_rate=22050" % seconds, "-c:a", "libmp3lame", "-b:a", "32k", tone],
        limit=60)
    made = {}
    jobs = []
    for a, artist in enumerate(artists):
        for b in range(albums_per_artist):
            album = "%s %s" % (artist, ALBUM_NAMES[b % len(ALBUM_NAMES)])
            where = os.path.join(folder, artist, album)
            os.makedirs(where, exist_ok=True)
            titles = ["%s %d" % (SONG_WORDS[(a + b + t) % len(SONG_WORDS)], a * 100 + b * 10 + t + 1)
                      for t in range(songs_per_album)]
            made.setdefault(artist, {})[album] = titles
            for t, title in enumerate(titles):
                path = os.path.join(where, "%02d %s.mp3" % (t + 1, title))
                jobs.append(["ffmpeg", "-v", "error", "-y", "-i", tone, "-c", "copy", "-id3v2_version", "3",
                             "-metadata", "title=" + title, "-metadata", "artist=" + artist,
                             "-metadata", "album=" + album, "-metadata", "track=%d" % (t + 1), path])
    import concurrent.futures
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        list(pool.map(lambda job: run(job, limit=60), jobs))
    os.remove(tone)
    return made


ALBUM_NAMES = ["Harbour", "Lanterns", "Open Water", "Paper Sun"]
SONG_WORDS = ["Morning", "Signal", "Halfway", "Drift", "Undertow", "Heron", "Slow Burn", "Satellite", "Kites",
              "Ribbon", "Ember", "Tin Roof"]


# --- the program -------------------------------------------------------------------------------

class Pylo:
    """One fresh home for the real program; start and stop it as often as a journey needs."""

    def __init__(self, binary, preferences=None, geometry=None):
        self.binary = binary
        self.root = private_folder()
        self.home = os.path.join(self.root, "home")
        self.runtime = private_folder(self.root, "run-")
        self.music = os.path.join(self.home, "Music")
        for folder in (self.home, self.music):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        self.geometry = geometry
        self.process = None
        self.sound = None
        self.env = dict(os.environ)
        self.env.update({
            "HOME": self.home,
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": self.runtime,
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_QPA_PLATFORM": "xcb",
            "ASAN_OPTIONS": "detect_leaks=0",
            # the update check at start and the lyrics lookup go to a closed local port, never
            # to the outside services
            "PYLO_UPDATE_SITE": "http://127.0.0.1:9",
            "PYLO_LYRICS_SERVICE": "http://127.0.0.1:9",
            "PYLO_CATALOGUE_API": "http://127.0.0.1:9",
            "PYLO_MUSICBRAINZ": "http://127.0.0.1:9/ws/2",
        })
        for name in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"):
            os.makedirs(self.env[name], mode=0o700, exist_ok=True)
        self.start_sound()
        if preferences:
            self.write_preferences(preferences)

    @property
    def support(self):
        return os.path.join(self.env["XDG_DATA_HOME"], "org.pylo.Pylo")

    def write_preferences(self, values):
        os.makedirs(self.support, mode=0o700, exist_ok=True)
        path = os.path.join(self.support, "preferences.json")
        stored = {}
        if os.path.exists(path):
            with open(path, encoding="utf-8") as existing:
                stored = json.load(existing)
        stored.update(values)
        with open(path + ".new", "w", encoding="utf-8") as new:
            json.dump(stored, new, ensure_ascii=False, indent=2)
            new.flush()
            os.fsync(new.fileno())
        os.replace(path + ".new", path)

    def start_sound(self):
        socket = os.path.join(self.runtime, "pulse.sock")
        # Off the session bus: a sound server there takes a name of its own, which a second
        # running copy's server would find taken and end.
        env = dict(self.env, HOME=self.runtime, DBUS_SESSION_BUS_ADDRESS="unix:path=" + os.path.join(self.runtime, "no-bus"))
        log = open(os.path.join(self.runtime, "pulse.log"), "w")
        self.sound = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--disable-shm",
             "-L", "module-null-sink sink_name=out",
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + socket],
            env=env, stdout=log, stderr=subprocess.STDOUT)
        wait_until("the private sound server", lambda: os.path.exists(socket), 20)
        self.env["PULSE_SERVER"] = "unix:" + socket

    def log(self):
        try:
            with open(os.path.join(self.runtime, "pylo-startup.log"), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def start(self, args=()):
        command = [self.binary]
        if self.geometry:
            command += ["-geometry", self.geometry]
        self.process = subprocess.Popen(command + list(args), env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(self.root, "pylo.err"), "a"))
        wait_until("the program's start-up (log: %s)" % self.log()[-2000:],
                   lambda: "app built\n" in self.log() or self.ended(), START_LIMIT)
        if self.ended():
            raise JourneyError("pylo ended at start (%d): %s" % (self.process.returncode, self.log()[-2000:]))

    def ended(self):
        return self.process is None or self.process.poll() is not None

    def quit(self):
        """Quits through the media controls, as a desktop would, and waits for the end."""
        if self.ended():
            return
        run(["dbus-send", "--session", "--type=method_call", "--dest=org.mpris.MediaPlayer2.pylo",
             "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Quit"], check=False)
        try:
            self.process.wait(STEP_LIMIT)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait(STEP_LIMIT)
            raise JourneyError("Quit did not end the program")

    def close(self):
        for process in (self.process, self.sound):
            if process is None or process.poll() is not None:
                continue
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(10)
        shutil.rmtree(self.root, ignore_errors=True)

    def scan_library(self):
        """A first run that only reads the music folders, so later runs know the songs' tags."""
        cache = os.path.join(self.support, "library_cache.json")
        self.start()
        wait_until("the library's first scan", lambda: os.path.exists(cache), START_LIMIT)
        self.quit()

    def queue_songs(self, songs, index=0):
        """Writes a saved session of library songs (by their library ids), paused at the start."""
        self.write_preferences({"pb.queue": ["local|" + song for song in songs], "pb.index": index, "pb.pos": 0,
                                "pb.repeat": 0, "pb.shuffle": False})

    def save_session(self, songs):
        """A run that plays `songs`, pauses and quits, so the next start restores them."""
        self.start(songs)
        wait_status("Playing", START_LIMIT)
        run(["playerctl", "-p", "pylo", "pause"])
        wait_status("Paused")
        self.quit()
        prefs = os.path.join(self.support, "preferences.json")
        wait_until("the saved queue", lambda: os.path.exists(prefs) and "pb.queue" in open(prefs).read())


class LocalCloud:
    """The local cloud of scripts/local-cloud on free ports, in a private folder; `services`
    is the services file it wrote for a home."""

    def __init__(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        self.folder = private_folder(prefix="pylo-cloud-")
        ports = free_ports(3, spread=3)
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(root, "scripts", "local-cloud"), "--folder", self.folder,
             "--firestore", str(ports[0]), "--auth", str(ports[1]), "--standins", str(ports[2])],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, start_new_session=True)
        said = []
        for line in self.process.stdout:
            said.append(line)
            if line.startswith("Logs in"):
                break
        else:
            raise JourneyError("the local cloud did not start: " + "".join(said)[-2000:])
        with open(os.path.join(self.folder, "ada", "config", "pylo", "services.json"), encoding="utf-8") as f:
            self.services = json.load(f)

    def give(self, pylo):
        config = os.path.join(pylo.env["XDG_CONFIG_HOME"], "pylo")
        os.makedirs(config, mode=0o700, exist_ok=True)
        with open(os.path.join(config, "services.json"), "w", encoding="utf-8") as f:
            json.dump(self.services, f)

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                self.process.wait(10)
        shutil.rmtree(self.folder, ignore_errors=True)


def free_ports(count, spread=1):
    """Ports nobody listens on, each with `spread` free ports from it on (the accounts engine
    takes two more beside its own)."""
    import socket
    found = []
    while len(found) < count:
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            base = probe.getsockname()[1]
        if base + spread > 65535:
            continue
        taken = False
        for port in range(base, base + spread):
            with socket.socket() as probe:
                try:
                    probe.bind(("127.0.0.1", port))
                except OSError:
                    taken = True
        if not taken and all(abs(base - other) >= spread for other in found):
            found.append(base)
    return found


class BusStandIn:
    """A stand-in script of this folder that holds a name on the session bus until closed."""

    def __init__(self, script, what, *args, answers=("ready",)):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), script)
        self.process = subprocess.Popen(["/usr/bin/python3", script, *args], stdout=subprocess.PIPE, text=True)
        if self.process.stdout.readline().strip() not in answers:
            self.close()
            raise JourneyError(what + " did not start")

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)


class FakeFileChooser(BusStandIn):
    """The desktop portal's file chooser on the session bus, picking `path` whenever asked."""

    def __init__(self, path):
        super().__init__("fake_file_chooser.py", "the fake file chooser", path)


def read_preferences(pylo):
    """What the program stored in its preferences file."""
    with open(os.path.join(pylo.support, "preferences.json"), encoding="utf-8") as stored:
        return json.load(stored)


# --- the media controls ----------------------------------------------------------------------

def playerctl(*args):
    done = subprocess.run(["playerctl", "-p", "pylo"] + list(args), stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, timeout=STEP_LIMIT, text=True)
    return done.stdout.strip()


def status():
    return playerctl("status")


def title():
    return playerctl("metadata", "title")


def wait_status(wanted, limit=STEP_LIMIT):
    return wait_until("the media controls to say %r (they say %r)" % (wanted, status()),
                      lambda: status() == wanted, limit)


def wait_title(wanted, limit=STEP_LIMIT):
    return wait_until("the media controls' title %r (it is %r)" % (wanted, title()),
                      lambda: title() == wanted, limit)


# --- the accessibility tree ------------------------------------------------------------------

def accessibility_bus():
    """Checks that the accessibility registry answers on this session bus."""
    try:
        import pyatspi
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as why:  # no registry, or no bus to find it on
        raise JourneyError("the accessibility registry does not answer (%s)" % why)


# How long the accessibility client waits for a program's answer, and for a starting
# program's, by default.
ANSWER_LIMIT_MS = 800
STARTING_ANSWER_LIMIT_MS = 15000


def answer_limit(ms):
    """Sets how long every later call into a program's accessibility tree waits for its answer."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    Atspi.set_timeout(ms, STARTING_ANSWER_LIMIT_MS)


def application(name="pylo", limit=START_LIMIT, pid=None):
    """The program's node in the accessibility tree; with `pid`, that process's, so that two
    running copies are told apart."""
    import pyatspi

    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and (app.name or "").lower() == name and \
                        (pid is None or app.get_process_id() == pid):
                    return app
            except Exception:  # an application that went away while we looked
                continue
        return None

    def names():
        desktop = pyatspi.Registry.getDesktop(0)
        return [desktop.getChildAtIndex(i).name for i in range(desktop.childCount) if desktop.getChildAtIndex(i)]

    try:
        return wait_until("%s in the accessibility tree" % name, look, limit)
    except JourneyError as why:
        raise JourneyError("%s; it holds %s" % (why, names()))


def role_name(node):
    try:
        return node.getRoleName()
    except Exception:  # a node that went away while we looked
        return ""


def showing(node):
    """Whether the node is on screen now (hidden items stay in the tree)."""
    try:
        import pyatspi
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def walk(node, depth=0, limit=60):
    """Every node under `node`, nearest first."""
    queue = [(node, 0)]
    while queue:
        current, level = queue.pop(0)
        yield current
        if level >= limit:
            continue
        try:
            count = current.childCount
        except Exception:
            continue
        for index in range(count):
            try:
                child = current.getChildAtIndex(index)
            except Exception:
                child = None
            if child is not None:
                queue.append((child, level + 1))


def find(root, name, role=None):
    """The first node named `name` (and of `role`, e.g. "push button", when given), or None."""
    for node in walk(root):
        try:
            if node.name == name and (role is None or role_name(node) == role):
                return node
        except Exception:
            continue
    return None


def find_showing(root, name, role):
    """The nearest node on screen named `name` in `role` (hidden items stay in the tree)."""
    for node in walk(root):
        try:
            if node.name == name and role_name(node) == role and showing(node):
                return node
        except Exception:
            continue
    return None


def wait_for(root, name, role=None, limit=STEP_LIMIT):
    return wait_until("%r%s on screen" % (name, " (%s)" % role if role else ""),
                      lambda: find(root, name, role), limit)


def wait_for_name(root, name, limit=STEP_LIMIT):
    return wait_for(root, name, None, limit)


def press(node):
    """Runs the node's first action (press, click or activate)."""
    action = node.queryAction()
    if action.nActions < 1:
        raise JourneyError("%r has no action to press" % node.name)
    names = [action.getName(i) for i in range(action.nActions)]
    for preferred in ("press", "click", "activate", "Press"):
        if preferred in names:
            action.doAction(names.index(preferred))
            return
    action.doAction(0)


KEY_DELETE = 0xFFFF  # the X key symbol


def press_key(node, keysym):
    """Gives the node the keyboard focus, then presses and releases the key."""
    import pyatspi
    node.queryComponent().grabFocus()
    wait_until("%r to take the focus" % node.name, lambda: node.getState().contains(pyatspi.STATE_FOCUSED))
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def type_text(node, text):
    """Gives the node the keyboard focus and types the text, one key at a time."""
    import pyatspi
    node.queryComponent().grabFocus()
    wait_until("%r to take the focus" % node.name, lambda: node.getState().contains(pyatspi.STATE_FOCUSED))
    for character in text:
        pyatspi.Registry.generateKeyboardEvent(ord(character), None, pyatspi.KEY_SYM)


def replace_text(node, text):
    """Empties the field from its end, a key at a time as a user would, then types the text."""
    import pyatspi
    type_text(node, "")
    pyatspi.Registry.generateKeyboardEvent(0xFF57, None, pyatspi.KEY_SYM)  # End
    for _ in range(node.queryText().characterCount):
        pyatspi.Registry.generateKeyboardEvent(0xFF08, None, pyatspi.KEY_SYM)  # BackSpace
    wait_until("%r to empty" % node.name, lambda: node.queryText().characterCount == 0)
    type_text(node, text)


def window(app, limit=STEP_LIMIT):
    """The program's top window (a frame or window node)."""
    return wait_until("the program's window",
                      lambda: next((n for n in walk(app, limit=2) if role_name(n) in ("frame", "window")), None),
                      limit)


def showing_named(app, name):
    """The last node on screen of that name: the page on top of the stack comes last."""
    found = None
    for node in walk(app):
        try:
            if node.name == name and showing(node):
                found = node
        except Exception:
            continue
    return found


def scrolled_to(app, window_node, name):
    """Turns the mouse wheel over the window until the control of that name is on screen."""
    import pyatspi
    box = window_node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for _ in range(80):
        node = showing_named(app, name)
        if node:
            return node
        pyatspi.Registry.generateMouseEvent(box.x + box.width // 2, box.y + box.height // 2, "b5c")
        time.sleep(0.1)
    return wait_until("%r on screen" % name, lambda: showing_named(app, name), START_LIMIT)

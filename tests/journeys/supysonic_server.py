"""Debian's supysonic, a real Subsonic-protocol server, on 127.0.0.1 over a generated library of
short MP3 tones; the twin of tests/support/supysonic_server.h for the journeys.

Its database, cache and library live in its own 0700 folder; one user, "ann", with a fresh
password. close() stops only the server it started."""

import os
import secrets
import shutil
import socket
import subprocess
import tempfile
import time

from pylo_journey import end_process

START_LIMIT = 30.0


class SupysonicError(RuntimeError):
    pass


def installed():
    return all(shutil.which(tool) for tool in ("supysonic-server", "supysonic-cli", "ffmpeg")) and \
        os.path.isdir("/usr/lib/python3/dist-packages/waitress")


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class SupysonicServer:
    USER = "ann"

    def __init__(self, songs):
        """`songs`: (title, artist, album) of each song, all in one folder per album."""
        if not installed():
            raise SupysonicError("supysonic, waitress or ffmpeg is not installed")
        self.folder = tempfile.mkdtemp(prefix="pylo-supysonic-")
        os.chmod(self.folder, 0o700)
        self.password = secrets.token_hex(12)
        self.process = None
        try:
            self.make_library(songs)
            self.configure()
            self.start()
        except Exception:
            self.close()
            raise

    @property
    def base(self):
        return "http://127.0.0.1:%d" % self.port

    def make_library(self, songs):
        for number, (title, artist, album) in enumerate(songs, 1):
            folder = os.path.join(self.folder, "music", album)
            os.makedirs(folder, exist_ok=True)
            self.run(["ffmpeg", "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                      "sine=frequency=%d:duration=30" % (300 + 40 * number), "-ac", "2", "-b:a", "64k",
                      "-metadata", "title=" + title, "-metadata", "artist=" + artist, "-metadata", "album=" + album,
                      "-metadata", "track=%d" % number, os.path.join(folder, "%d.mp3" % number)])

    def configure(self):
        os.makedirs(os.path.join(self.folder, "cache"))
        with open(os.path.join(self.folder, "supysonic.conf"), "w", encoding="utf-8") as f:
            f.write("[base]\ndatabase_uri = sqlite:///%s/db.sqlite\n[webapp]\ncache_dir = %s/cache\nmount_webui = no\n"
                    "[daemon]\nsocket = %s/daemon.sock\n" % ((self.folder,) * 3))
        self.run(["supysonic-cli", "user", "add", self.USER, "-p", self.password])
        self.run(["supysonic-cli", "folder", "add", "music", os.path.join(self.folder, "music")])
        self.run(["supysonic-cli", "folder", "scan", "--foreground"])

    def run(self, args):
        done = subprocess.run(args, cwd=self.folder, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=120)
        if done.returncode != 0:
            raise SupysonicError("%s failed: %s" % (" ".join(args[:3]), done.stdout.decode(errors="replace")[-2000:]))

    def start(self):
        self.port = free_port()
        with open(os.path.join(self.folder, "server.out"), "ab") as out:
            self.process = subprocess.Popen(["supysonic-server", "-S", "waitress", "-h", "127.0.0.1", "-p",
                                             str(self.port)], cwd=self.folder, stdout=out, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + START_LIMIT
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                break
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=0.5).close()
                return
            except OSError:
                time.sleep(0.1)
        with open(os.path.join(self.folder, "server.out"), errors="replace") as f:
            raise SupysonicError("supysonic-server did not answer: " + f.read()[-2000:])

    def close(self):
        end_process(self.process)
        shutil.rmtree(self.folder, ignore_errors=True)

"""A private icecast2 server on 127.0.0.1 with one live mount, "/live", fed a steady MP3 tone by
an ffmpeg source; the twin of tests/support/icecast_server.h for the journeys.

Its config, logs and passwords (made anew for each server) live in its own 0700 folder; close()
stops only its own two processes."""

import base64
import grp
import os
import pwd
import secrets
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

MOUNT_LIMIT = 60.0
START_TRIES = 3


class IcecastError(RuntimeError):
    pass


def installed():
    return shutil.which("icecast2") is not None and shutil.which("ffmpeg") is not None


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def changed_owner():
    """icecast2 refuses to run as root: then it changes to the account its package made (or to
    nobody), which must own the server's folder."""
    if os.geteuid() != 0:
        return None
    for name in ("icecast2", "nobody"):
        try:
            account = pwd.getpwnam(name)
        except KeyError:
            continue
        return account.pw_name, grp.getgrgid(account.pw_gid).gr_name, account.pw_uid, account.pw_gid
    return None


class IcecastServer:
    def __init__(self, frequency=440):
        if not installed():
            raise IcecastError("icecast2 or ffmpeg is not installed")
        self.frequency = frequency
        self.folder = tempfile.mkdtemp(prefix="pylo-icecast-")
        os.chmod(self.folder, 0o700)
        self.source_password = secrets.token_hex(16)
        self.admin_password = secrets.token_hex(16)
        self.server = None
        self.source = None
        failure = None
        for _ in range(START_TRIES):
            try:
                self.start()
                return
            except IcecastError as why:
                failure = why
                self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)
        raise failure

    @property
    def stream_url(self):
        return "http://127.0.0.1:%d/live" % self.port

    def set_title(self, song):
        """Sets the song the stream announces through the admin interface."""
        query = urllib.parse.urlencode({"mount": "/live", "mode": "updinfo", "charset": "UTF-8", "song": song})
        body = self.admin("/admin/metadata?" + query)
        if b"<return>1</return>" not in body:
            raise IcecastError("the server refused the title: %r" % body)

    def close(self):
        self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def admin(self, target):
        login = base64.b64encode(("admin:" + self.admin_password).encode()).decode()
        request = urllib.request.Request("http://127.0.0.1:%d%s" % (self.port, target),
                                         headers={"Authorization": "Basic " + login})
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with opener.open(request, timeout=10) as answer:
            return answer.read()

    def start(self):
        self.port = free_port()
        self.write_config()
        self.server = self.spawn(["icecast2", "-c", os.path.join(self.folder, "icecast.xml")], "server.out")
        self.start_source()
        self.wait_for_mount()

    def spawn(self, args, log):
        with open(os.path.join(self.folder, log), "ab") as out:
            return subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT)

    def write_config(self):
        logs = os.path.join(self.folder, "log")
        os.makedirs(logs, mode=0o700, exist_ok=True)
        owner = changed_owner()
        security = ("<security><chroot>0</chroot><changeowner><user>%s</user><group>%s</group></changeowner>"
                    "</security>" % owner[:2]) if owner else ""
        config = os.path.join(self.folder, "icecast.xml")
        with open(config, "w", encoding="utf-8") as f:
            f.write("""<icecast>
  <location>Test</location><admin>test@127.0.0.1</admin><hostname>127.0.0.1</hostname>
  <limits><clients>20</clients><sources>2</sources><burst-size>16384</burst-size></limits>
  <authentication><source-password>%s</source-password><relay-password>%s</relay-password>
    <admin-user>admin</admin-user><admin-password>%s</admin-password></authentication>
  <listen-socket><port>%d</port><bind-address>127.0.0.1</bind-address></listen-socket>
  <paths><logdir>%s</logdir><webroot>/usr/share/icecast2/web</webroot>
    <adminroot>/usr/share/icecast2/admin</adminroot></paths>
  <logging><accesslog>access.log</accesslog><errorlog>error.log</errorlog><loglevel>3</loglevel></logging>
  %s
</icecast>
""" % (self.source_password, secrets.token_hex(16), self.admin_password, self.port, logs, security))
        if owner:
            for path in (self.folder, logs, config):
                os.chown(path, owner[2], owner[3])

    def start_source(self):
        target = "icecast://source:%s@127.0.0.1:%d/live" % (self.source_password, self.port)
        self.source = self.spawn(
            ["ffmpeg", "-nostdin", "-v", "error", "-re", "-f", "lavfi", "-i",
             "sine=frequency=%d:sample_rate=44100" % self.frequency, "-ac", "2", "-b:a", "128k",
             "-content_type", "audio/mpeg", "-f", "mp3", target], "source.out")

    def wait_for_mount(self):
        """ffmpeg may knock before the server listens; it is started again until the mount is up."""
        deadline = time.monotonic() + MOUNT_LIMIT
        while time.monotonic() < deadline:
            if self.server.poll() is not None:
                raise IcecastError("icecast2 ended: " + self.server_log())
            try:
                if b'mount="/live"' in self.admin("/admin/listmounts"):
                    return
                if self.source.poll() is not None:
                    self.start_source()
            except (OSError, urllib.error.URLError):
                pass
            time.sleep(0.1)
        raise IcecastError("the mount did not come up: " + self.server_log())

    def server_log(self):
        text = ""
        for name in ("server.out", "log/error.log", "source.out"):
            try:
                with open(os.path.join(self.folder, name), encoding="utf-8", errors="replace") as f:
                    text += f.read()[-1500:]
            except OSError:
                pass
        return text

    def stop(self):
        for process in (self.source, self.server):
            if process is None or process.poll() is not None:
                continue
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(5)
        self.source = self.server = None

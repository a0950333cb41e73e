#!/usr/bin/python3
"""The parts of the cloud that no engine runs offline, on one loopback port: the file store's
REST API (/v0/b/<bucket>/o), the callable functions (/functions/<name>), the identity
provider's sign-in page, token and revocation endpoints (/o/oauth2/v2/auth, /token, /revoke)
that hand out unsigned ID tokens the accounts emulator takes, and Apple's sign-in page
(/auth/authorize, which posts its answer as Apple's form_post does) with the project's relay
(/appleAuthRelay, which sends the browser on to the loopback port named in the state). For tests, /revoked lists what was
revoked, /objects every stored file, and /answers/<name> sets what a function answers. Used by the tests and by `make cloud`."""
import argparse
import base64
import hashlib
import html
import json
import secrets
import sys
import threading
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

objects = {}  # name -> (bytes, content type, download token)
codes = {}    # authorisation code -> (claims, code challenge, redirect uri)
grants = {}   # refresh token -> claims
revoked = []  # tokens handed to /revoke, in order
answers = {}  # function name -> {"status", "body"} set by a test through /answers/<name>
lock = threading.Lock()


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def hidden_fields(fields):
    """A form's fields as hidden inputs, escaped."""
    return "".join('<input type="hidden" name="%s" value="%s">' % (html.escape(k), html.escape(v))
                   for k, v in fields.items())


def claims_of(header):
    """The caller's uid from an accounts-emulator token ("Firebase <jwt>" or "Bearer <jwt>")."""
    parts = header.split(" ", 1)
    if len(parts) != 2 or parts[0] not in ("Firebase", "Bearer"):
        return None
    pieces = parts[1].split(".")
    if len(pieces) < 2:
        return None
    try:
        payload = json.loads(base64.urlsafe_b64decode(pieces[1] + "=" * (-len(pieces[1]) % 4)))
    except ValueError:
        return None
    return payload.get("user_id") or payload.get("sub")


def may(uid, name, write):
    """The store's rules, simplified: each user's own folders, avatars readable by every signed-in
    user, report files written by their author and read by nobody."""
    if uid is None:
        return False
    segments = name.split("/")
    if segments[0] in ("users", "shares", "telegram", "sessions") and len(segments) > 2:
        return segments[1] == uid
    if segments[0] == "avatars" and len(segments) == 2:
        return not write or segments[1] == uid
    if segments[0] == "reports" and len(segments) == 4:
        return write and segments[1] == uid
    return False


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", content_type="application/json", headers=()):
        if isinstance(body, (dict, list)):
            body = json.dumps(body).encode()
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(body)))
        for name, value in headers:
            self.send_header(name, value)
        self.end_headers()
        self.wfile.write(body)

    def refuse(self, status, code, message):
        self.answer(status, {"error": {"code": status, "status": code, "message": message}})

    def body(self):
        return self.rfile.read(int(self.headers.get("Content-Length") or 0))

    def route(self, verb):
        url = urllib.parse.urlsplit(self.path)
        query = dict(urllib.parse.parse_qsl(url.query))
        segments = url.path.split("/")
        if url.path == "/":
            # Alive on GET; emptied on DELETE, between tests.
            self.body()
            if verb == "DELETE":
                with lock:
                    objects.clear()
                    codes.clear()
                    grants.clear()
                    answers.clear()
                    del revoked[:]
            return self.answer(200, {"ok": True})
        if url.path.startswith("/v0/b/") and len(segments) >= 5 and segments[4] == "o":
            return self.storage(verb, segments, query)
        if url.path.startswith("/functions/") and verb == "POST":
            self.body()
            return self.function(segments[-1])
        if url.path.startswith("/answers/") and verb == "POST":
            with lock:
                answers[segments[-1]] = json.loads(self.body())
            return self.answer(200, {})
        if url.path == "/o/oauth2/v2/auth":
            return self.sign_in_page(verb, query)
        if url.path == "/auth/authorize":
            return self.apple_page(verb, query)
        if url.path == "/appleAuthRelay" and verb == "POST":
            return self.apple_relay()
        if url.path == "/token" and verb == "POST":
            return self.token()
        if url.path == "/revoke" and verb == "POST":
            return self.revoke()
        if url.path == "/objects" and verb == "GET":
            # Every stored file's name, for tests that check what is left.
            with lock:
                return self.answer(200, sorted(objects))
        if url.path == "/revoked" and verb == "GET":
            with lock:
                return self.answer(200, list(revoked))
        self.body()
        self.refuse(404, "NOT_FOUND", "nothing here")

    def function(self, name):
        with lock:
            canned = answers.get(name)
        if canned:
            body = canned["body"]
            return self.answer(canned["status"], body.encode() if isinstance(body, str) else body)
        if name != "exportMyData":
            return self.refuse(404, "NOT_FOUND", "no function " + name)
        uid = claims_of(self.headers.get("Authorization", ""))
        if uid is None:
            return self.refuse(401, "UNAUTHENTICATED", "sign in first")
        # What the back end keeps of the account, as far as the stand-ins know it.
        with lock:
            files = sorted(n for n in objects if uid in n.split("/"))
        data = json.dumps({"uid": uid, "files": files}, indent=2)
        self.answer(200, {"result": {"name": "pylo-data.json", "json": data}})

    def storage(self, verb, segments, query):
        uid = claims_of(self.headers.get("Authorization", ""))
        if len(segments) == 5:
            if verb == "POST":
                name = query.get("name", "")
                data = self.body()
                if not name or not may(uid, name, True):
                    return self.refuse(403, "PERMISSION_DENIED", "not yours")
                token = secrets.token_hex(16)
                with lock:
                    objects[name] = (data, self.headers.get("Content-Type", "application/octet-stream"), token)
                return self.answer(200, self.record(name))
            if verb == "GET":
                return self.listing(uid, query)
        name = urllib.parse.unquote("/".join(segments[5:]))
        self.body()
        with lock:
            found = objects.get(name)
        if verb == "GET" and query.get("alt") == "media" and found and query.get("token") == found[2]:
            return self.answer(200, found[0], found[1])
        if not may(uid, name, verb == "DELETE"):
            return self.refuse(403, "PERMISSION_DENIED", "not yours")
        if not found:
            return self.refuse(404, "NOT_FOUND", "no such object")
        if verb == "DELETE":
            with lock:
                objects.pop(name, None)
            return self.answer(204)
        if query.get("alt") == "media":
            return self.answer(200, found[0], found[1])
        return self.answer(200, self.record(name))

    def record(self, name):
        data, content_type, token = objects[name]
        return {"name": name, "bucket": "local", "size": str(len(data)), "contentType": content_type,
                "downloadTokens": token}

    def listing(self, uid, query):
        prefix = query.get("prefix", "")
        if not may(uid, prefix + "x", False):
            return self.refuse(403, "PERMISSION_DENIED", "not yours")
        with lock:
            names = sorted(n for n in objects if n.startswith(prefix))
        items, below = [], set()
        for name in names:
            rest = name[len(prefix):]
            if "/" in rest:
                below.add(prefix + rest.split("/", 1)[0] + "/")
            else:
                items.append(name)
        start = int(query.get("pageToken") or 0)
        size = int(query.get("maxResults") or 1000)
        page = items[start:start + size]
        out = {"items": [{"name": n, "bucket": "local"} for n in page], "prefixes": sorted(below)}
        if start + size < len(items):
            out["nextPageToken"] = str(start + size)
        self.answer(200, out)

    def sign_in_page(self, verb, query):
        if verb == "POST":
            query.update(dict(urllib.parse.parse_qsl(self.body().decode())))
        redirect = query.get("redirect_uri", "")
        target = urllib.parse.urlsplit(redirect)
        if target.scheme != "http" or target.hostname not in ("127.0.0.1", "localhost", "[::1]"):
            return self.answer(400, b"the answer goes to a loopback address only", "text/plain")
        if verb == "GET":
            hidden = hidden_fields(query)
            page = ('<!doctype html><title>Local sign-in</title><form method="post">%s'
                    '<label>Email <input name="email" value="ada@example.org"></label> '
                    '<label>Name <input name="name" value="Ada"></label> '
                    '<button>Sign in</button></form>' % hidden)
            return self.answer(200, page.encode(), "text/html; charset=utf-8")
        email = query.get("email", "")
        claims = {"iss": "https://accounts.google.com", "aud": query.get("client_id", "local"),
                  "sub": "local-" + hashlib.sha256(email.encode()).hexdigest()[:16], "email": email,
                  "email_verified": True, "name": query.get("name", "")}
        code = secrets.token_urlsafe(16)
        with lock:
            codes[code] = (claims, query.get("code_challenge", ""), redirect)
        back = redirect + ("&" if "?" in redirect else "?") + urllib.parse.urlencode(
            {"code": code, "state": query.get("state", "")})
        self.answer(302, b"", "text/plain", [("Location", back)])

    def apple_page(self, verb, query):
        """Apple's page: a form for the person, then its answer as an automatically sent form
        to the relay, the way the response mode "form_post" delivers it."""
        if verb == "POST":
            query.update(dict(urllib.parse.parse_qsl(self.body().decode())))
        if verb == "GET":
            hidden = hidden_fields(query)
            page = ('<!doctype html><title>Local Apple sign-in</title><form method="post">%s'
                    '<label>Email <input name="email" value="ada@example.org"></label> '
                    '<label>Name <input name="name" value="Ada Lovelace"></label> '
                    '<button>Continue</button> <button name="cancel" value="1">Cancel</button></form>' % hidden)
            return self.answer(200, page.encode(), "text/html; charset=utf-8")
        if query.get("cancel"):
            fields = {"state": query.get("state", ""), "error": "user_cancelled_authorize"}
        else:
            email = query.get("email", "")
            claims = {"iss": "https://appleid.apple.com", "aud": query.get("client_id", "local"),
                      "sub": "apple-" + hashlib.sha256(email.encode()).hexdigest()[:16], "email": email,
                      "email_verified": not query.get("unverified"), "nonce": query.get("nonce", "")}
            id_token = b64url(b'{"alg":"none"}') + "." + b64url(json.dumps(claims).encode()) + "."
            first, _, last = query.get("name", "").partition(" ")
            fields = {"state": query.get("state", ""), "code": "apple-" + secrets.token_hex(8), "id_token": id_token,
                      "user": json.dumps({"name": {"firstName": first, "lastName": last}, "email": email})}
        hidden = hidden_fields(fields)
        page = ('<!doctype html><title>Local Apple sign-in</title><body onload="document.forms[0].submit()">'
                '<form method="post" action="%s">%s</form>' % (html.escape(query.get("redirect_uri", "")), hidden))
        self.answer(200, page.encode(), "text/html; charset=utf-8")

    def apple_relay(self):
        """The relay function: Apple's posted fields go on to 127.0.0.1 at the port that begins the state."""
        fields = dict(urllib.parse.parse_qsl(self.body().decode()))
        port = fields.get("state", "").split(".", 1)[0]
        if not port.isdigit() or not 0 < int(port) < 65536:
            return self.answer(400, b"no loopback port in the state", "text/plain")
        self.answer(302, b"", "text/plain",
                    [("Location", "http://127.0.0.1:%s/?%s" % (port, urllib.parse.urlencode(fields, quote_via=urllib.parse.quote)))])

    def token(self):
        form = dict(urllib.parse.parse_qsl(self.body().decode()))
        if form.get("grant_type") == "refresh_token":
            with lock:
                claims = grants.get(form.get("refresh_token", ""))
            if not claims:
                return self.answer(400, {"error": "invalid_grant"})
            # A refresh answers a new access token only, as Google's does.
            return self.answer(200, {"access_token": "local-" + secrets.token_hex(8), "expires_in": 3600,
                                     "token_type": "Bearer"})
        with lock:
            found = codes.pop(form.get("code", ""), None)
        if not found or form.get("redirect_uri", found[2]) != found[2]:
            return self.answer(400, {"error": "invalid_grant"})
        claims, challenge, _ = found
        verifier = form.get("code_verifier", "")
        if challenge and b64url(hashlib.sha256(verifier.encode()).digest()) != challenge:
            return self.answer(400, {"error": "invalid_grant"})
        id_token = b64url(b'{"alg":"none"}') + "." + b64url(json.dumps(claims).encode()) + "."
        refresh = "local-refresh-" + secrets.token_hex(8)
        with lock:
            grants[refresh] = claims
        self.answer(200, {"id_token": id_token, "access_token": "local-" + secrets.token_hex(8),
                          "refresh_token": refresh, "expires_in": 3600, "token_type": "Bearer"})

    def revoke(self):
        form = dict(urllib.parse.parse_qsl(self.body().decode()))
        token = form.get("token", "")
        with lock:
            revoked.append(token)
            known = grants.pop(token, None) is not None
        if not known and not token.startswith("local-"):
            return self.answer(400, {"error": "invalid_token"})
        self.answer(200, {})

    def do_GET(self):
        self.route("GET")

    def do_POST(self):
        self.route("POST")

    def do_DELETE(self):
        self.route("DELETE")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--port", type=int, default=0)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", args.port), Handler)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())

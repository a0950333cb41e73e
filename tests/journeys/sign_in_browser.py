#!/usr/bin/python3
"""Plays the user's browser for the local cloud's sign-in pages: given the page's address (as
the desktop's URL handler passes it), sends its form with the person named in JOURNEY_EMAIL and
JOURNEY_NAME and follows the page's redirect back to the program's loopback listener. A page
that answers with a form of its own (Apple's answer posted to the relay) has it sent on, as a
browser's script does."""
import html
import os
import re
import sys
import urllib.parse
import urllib.request

FORM = re.compile(r'<form method="post" action="([^"]+)">')
HIDDEN = re.compile(r'<input type="hidden" name="([^"]*)" value="([^"]*)">')


def send(address, fields):
    data = urllib.parse.urlencode(fields).encode()
    with urllib.request.urlopen(urllib.request.Request(address, data=data), timeout=60) as answer:
        return answer.geturl(), answer.read().decode("utf-8", "replace")


def main():
    if len(sys.argv) < 2:
        return 2
    where, page = send(sys.argv[1], {"email": os.environ.get("JOURNEY_EMAIL", "ada@example.org"),
                                     "name": os.environ.get("JOURNEY_NAME", "Ada")})
    posted = FORM.search(page)
    if posted:
        fields = {html.unescape(k): html.unescape(v) for k, v in HIDDEN.findall(page[posted.end():])}
        send(urllib.parse.urljoin(where, html.unescape(posted.group(1))), fields)
    return 0


if __name__ == "__main__":
    sys.exit(main())

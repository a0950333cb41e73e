#!/usr/bin/python3
"""Plays the user's browser for the local cloud's sign-in page: given the page's address (as
the desktop's URL handler passes it), sends its form with the person named in JOURNEY_EMAIL and
JOURNEY_NAME and follows the page's redirect back to the program's loopback listener."""
import os
import sys
import urllib.parse
import urllib.request


def main():
    if len(sys.argv) < 2:
        return 2
    form = urllib.parse.urlencode({"email": os.environ.get("JOURNEY_EMAIL", "ada@example.org"),
                                   "name": os.environ.get("JOURNEY_NAME", "Ada")}).encode()
    with urllib.request.urlopen(urllib.request.Request(sys.argv[1], data=form), timeout=60) as answer:
        answer.read()
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Holds the secret service's name on the session bus and answers nothing under it, so that no
keyring daemon is started for the bus and every secret call fails at once, as on a desktop
without a secret service. Prints "ready" once it owns the name, or "taken" and ends when a
secret service already runs on the bus (started by an earlier journey of the same run)."""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


def main():
    DBusGMainLoop(set_as_default=True)
    try:
        name = dbus.service.BusName("org.freedesktop.secrets", dbus.SessionBus(), do_not_queue=True)
    except dbus.exceptions.NameExistsException:
        print("taken", flush=True)
        return 0
    print("ready", flush=True)
    GLib.MainLoop().run()
    return name is None


if __name__ == "__main__":
    sys.exit(main())

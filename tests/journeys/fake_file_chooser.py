#!/usr/bin/python3
"""The desktop portal's file chooser on the session bus, answering every OpenFile with one file.

Usage: fake_file_chooser.py PATH  (prints "ready" once it owns the portal's name)"""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

PORTAL = "org.freedesktop.portal.Desktop"
REQUEST = "org.freedesktop.portal.Request"


class Request(dbus.service.Object):
    @dbus.service.signal(REQUEST, signature="ua{sv}")
    def Response(self, code, results):
        pass


class FileChooser(dbus.service.Object):
    def __init__(self, bus, path):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.bus = bus
        self.path = path

    @dbus.service.method("org.freedesktop.portal.FileChooser", in_signature="ssa{sv}", out_signature="o",
                         sender_keyword="sender")
    def OpenFile(self, parent, title, options, sender=None):
        token = str(options.get("handle_token", "t"))
        handle = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        request = Request(self.bus, handle)
        uri = GLib.filename_to_uri(self.path, None)
        GLib.timeout_add(50, lambda: request.Response(dbus.UInt32(0), {"uris": dbus.Array([uri], signature="s")}))
        return dbus.ObjectPath(handle)


def main(argv):
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(PORTAL, bus)
    chooser = FileChooser(bus, argv[1])
    print("ready", flush=True)
    GLib.MainLoop().run()
    return name is None or chooser is None


if __name__ == "__main__":
    sys.exit(main(sys.argv))

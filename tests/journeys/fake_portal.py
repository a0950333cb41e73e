"""The desktop portal's file chooser on the journey's private bus, answering every open or save
question with the file the journey names, as a user picking it in the desktop's dialog would."""

import threading

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.FileChooser">
    <method name="OpenFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <method name="SaveFile">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="s" name="title" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
  </interface>
</node>
"""


class FakeFileChooser:
    """Owns the portal's name on its own connection, served from its own thread."""

    def __init__(self):
        self.answer = []  # the paths of the next answer; none cancels
        self.questions = []  # (method, title) of every question asked
        self._ready = threading.Event()
        self._loop = None
        self._thread = threading.Thread(target=self._serve, daemon=True)

    def start(self, limit=10.0):
        self._thread.start()
        if not self._ready.wait(limit):
            raise RuntimeError("the fake portal did not take its name on the bus")

    def stop(self):
        if self._loop is not None:
            self._loop.quit()
        self._thread.join(5)

    def _serve(self):
        context = GLib.MainContext()
        context.push_thread_default()
        self._loop = GLib.MainLoop(context)
        address = Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None)
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self._bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        info = Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0]
        self._bus.register_object(PATH, info, self._call, None, None)
        self._bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                            GLib.Variant("(su)", (NAME, 4)), None, Gio.DBusCallFlags.NONE, -1, None)
        self._ready.set()
        self._loop.run()
        context.pop_thread_default()

    def _call(self, bus, sender, path, interface, method, parameters, invocation):
        _, title, options = parameters.unpack()
        self.questions.append((method, title))
        token = options.get("handle_token", "t")
        request = "/org/freedesktop/portal/desktop/request/%s/%s" % (sender[1:].replace(".", "_"), token)
        invocation.return_value(GLib.Variant("(o)", (request,)))
        uris = ["file://" + GLib.uri_escape_string(p, "/", False) for p in self.answer]
        code = 0 if uris else 1
        results = GLib.Variant("(ua{sv})", (code, {"uris": GLib.Variant("as", uris)}))
        # The answer follows the call's reply on the same connection, as the desktop's portal sends it.
        bus.emit_signal(sender, request, "org.freedesktop.portal.Request", "Response", results)

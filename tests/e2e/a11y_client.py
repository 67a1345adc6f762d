#!/usr/bin/python3
"""What a screen reader sees of the program, through the accessibility bus (AT-SPI).

  a11y_client.py dump              every object: "role|name|description|value", a line each
  a11y_client.py find TEXT         the first object whose name or description holds TEXT
  a11y_client.py press NAME        presses the push button named NAME (its first action)

Reads the session bus from DBUS_SESSION_BUS_ADDRESS and asks it (org.a11y.Bus) for the
accessibility bus. Exits 1 when the program is not on that bus or the button is missing.
"""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
TIMEOUT = 10  # seconds a call may take on a busy machine; a program that does not answer is skipped


def accessibility_bus():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(address)


def objects(bus):
    """(name, path, role, accessible name, description, value) of every object, breadth first."""
    me = bus.get_unique_name()
    queue = [(n, ROOT) for n in bus.list_names() if n.startswith(":") and n != me]
    while queue:
        name, path = queue.pop(0)
        obj = bus.get_object(name, path, introspect=False)
        props = dbus.Interface(obj, "org.freedesktop.DBus.Properties")
        try:
            role = str(obj.GetRoleName(dbus_interface=ACCESSIBLE, timeout=TIMEOUT))
            label = str(props.Get(ACCESSIBLE, "Name", timeout=TIMEOUT))
            description = str(props.Get(ACCESSIBLE, "Description", timeout=TIMEOUT))
            children = obj.GetChildren(dbus_interface=ACCESSIBLE, timeout=TIMEOUT)
        except dbus.DBusException:
            continue  # not an accessible application, or an object that went
        value = ""
        try:
            value = "%g" % float(props.Get("org.a11y.atspi.Value", "CurrentValue", timeout=TIMEOUT))
        except dbus.DBusException:
            pass
        yield name, path, role, label, description, value
        queue.extend((str(n), str(p)) for n, p in children)


def line(role, label, description, value):
    return "|".join(s.replace("\n", "\\n").replace("\r", "\\r") for s in (role, label, description, value))


def main(argv):
    bus = accessibility_bus()
    if argv[1:2] == ["dump"]:
        for _, _, *fields in objects(bus):
            print(line(*fields))
        return 0
    if argv[1:2] == ["find"] and len(argv) == 3:
        for _, _, *fields in objects(bus):
            if argv[2] in fields[1] or argv[2] in fields[2]:
                print(line(*fields))
                return 0
        return 1
    if argv[1:2] == ["press"] and len(argv) == 3:
        for name, path, role, label, _, _ in objects(bus):
            if role == "push button" and label == argv[2]:
                obj = bus.get_object(name, path, introspect=False)
                obj.DoAction(dbus.Int32(0), dbus_interface="org.a11y.atspi.Action", timeout=TIMEOUT)
                return 0
        print("no push button named %r" % argv[2], file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/python3
"""What a screen reader such as Orca finds on a page that Chromium shows.

Reads Chromium's accessibility tree over AT-SPI, the desktop's accessibility
bus, as screen readers on Linux do, and prints as JSON the accessibles of
the web document whose title is the first argument that have one of the
roles named after it (AT-SPI's role names: "slider", "image", ...; and
"live region" for any whose changes a screen reader speaks by itself, an
aria-live other than "off" of its own or by its role):

    screen_reader_tree.py TITLE ROLE [ROLE ...]

Each with its name and description; its text, where it holds text; a live
region's politeness ("polite", "assertive") as "live"; where
it has a value, its numbers and the words a screen reader says for the
value, which the browsers hand over as the "valuetext" attribute, and its
"orientation" from the vertical/horizontal states.
Run in the D-Bus session and on the X display of the browser.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def web_documents(title):
    """The documents of the browsers on the bus whose title is `title`."""
    desktop = Atspi.get_desktop(0)
    pending = [app for app in children(desktop) if app is not None]
    while pending:
        node = pending.pop()
        if node.get_role() == Atspi.Role.DOCUMENT_WEB:
            if node.get_name() == title:
                yield node
            continue  # no document inside another's tree is wanted here
        pending.extend(child for child in children(node) if child is not None)


def orientation(node):
    states = node.get_state_set()
    if states.contains(Atspi.StateType.VERTICAL):
        return "vertical"
    if states.contains(Atspi.StateType.HORIZONTAL):
        return "horizontal"
    return None


def live(node):
    """How a live region's changes are spoken; None for any other."""
    politeness = (node.get_attributes() or {}).get("live")
    return None if politeness in (None, "off") else politeness


def described(node):
    entry = {
        "role": node.get_role_name(),
        "name": node.get_name(),
        "description": node.get_description(),
    }
    if live(node):
        entry["live"] = live(node)
    interfaces = node.get_interfaces()
    if "Text" in interfaces and "Value" not in interfaces:
        # Without the marks that stand for embedded objects such as links.
        whole = Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
        entry["text"] = whole.replace("\ufffc", "")
    if "Value" in interfaces:
        entry.update(
            value=Atspi.Value.get_current_value(node),
            minimum=Atspi.Value.get_minimum_value(node),
            maximum=Atspi.Value.get_maximum_value(node),
            valuetext=(node.get_attributes() or {}).get("valuetext"),
            orientation=orientation(node),
        )
    return entry


def in_order(node, roles):
    """The accessibles under `node` with one of `roles`, in reading order."""
    found = []
    for child in children(node):
        if child is None:
            continue
        if child.get_role_name() in roles or ("live region" in roles and live(child)):
            found.append(described(child))
        found.extend(in_order(child, roles))
    return found


def main(argv):
    if len(argv) < 3:
        sys.exit("usage: screen_reader_tree.py TITLE ROLE [ROLE ...]")
    title, roles = argv[1], set(argv[2:])
    documents = list(web_documents(title))
    if len(documents) != 1:
        sys.exit(f'screen_reader_tree.py: {len(documents)} documents titled "{title}" on the bus')
    json.dump(in_order(documents[0], roles), sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv)

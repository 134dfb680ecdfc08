"""Prints each control of the window's form, one line each, fields split by
"|": its name, the centre of its rectangle in the window's own pixels (x and
y), its accessible name, and "read-only" or "editable" for a line edit (an
empty field for anything else).
    form_controls.py FORM_UI"""
import sys
import xml.etree.ElementTree as ET

for widget in ET.parse(sys.argv[1]).getroot().iter("widget"):
    rect = widget.find("property[@name='geometry']/rect")
    if rect is None or widget.get("name") == "Form1":
        continue
    g = {child.tag: int(child.text) for child in rect}
    name = widget.find("property[@name='accessibleName']/string")
    kind = ""
    if widget.get("class") == "QLineEdit":
        locked = widget.find("property[@name='readOnly']/bool")
        kind = "read-only" if locked is not None and locked.text == "true" else "editable"
    print("|".join([widget.get("name"), str(g["x"] + g["width"] // 2),
                    str(g["y"] + g["height"] // 2), name.text if name is not None else "", kind]))

#!/usr/bin/env python3
# Writes grouped.kpl: a Krita palette in the shape Krita 5 saves one (mimetype stored
# first, colorset.xml version 2.0 with an ungrouped part, a group, grid positions out
# of file order, and colors in RGB, Lab, Gray, XYZ and CMYK), packed by Python's own
# zipfile so the reader is checked against an archive it did not write.
import zipfile

COLORSET = """<?xml version="1.0" encoding="UTF-8"?>
<ColorSet version="2.0" name="Grouped &amp; Mixed" comment="models and groups" columns="4" rows="2" readonly="false">
 <ColorSetEntry name="Second" id="b" spot="false" bitdepth="U8">
  <RGB space="sRGB-elle-V2-srgbtrc.icc" r="0" g="0.501960813999176" b="1"/>
  <Position row="0" column="1"/>
 </ColorSetEntry>
 <ColorSetEntry name="First" id="a" spot="false" bitdepth="U8">
  <RGB space="sRGB-elle-V2-srgbtrc.icc" r="1" g="0" b="0"/>
  <Position row="0" column="0"/>
 </ColorSetEntry>
 <ColorSetEntry name="Lab mid gray" id="c" spot="false" bitdepth="U16">
  <Lab space="Lab identity built-in" L="50" a="0" b="0"/>
  <Position row="1" column="0"/>
 </ColorSetEntry>
 <Group name="More" rows="1">
  <ColorSetEntry name="Gray 50%" id="d" spot="false" bitdepth="U8">
   <Gray space="Gray-D50-elle-V2-srgbtrc.icc" g="0.501960813999176"/>
   <Position row="0" column="0"/>
  </ColorSetEntry>
  <ColorSetEntry name="Linear half" id="e" spot="false" bitdepth="F32">
   <RGB space="sRGB-elle-V2-g10.icc" r="0.5" g="0.5" b="0.5"/>
   <Position row="0" column="1"/>
  </ColorSetEntry>
  <ColorSetEntry name="D50 white" id="f" spot="false" bitdepth="F32">
   <XYZ space="XYZ identity built-in" x="0.9642" y="1" z="0.8251"/>
   <Position row="0" column="2"/>
  </ColorSetEntry>
  <ColorSetEntry name="Cyan ink" id="g" spot="true" bitdepth="U8">
   <CMYK space="Chemical proof" c="1" m="0" y="0" k="0"/>
   <Position row="0" column="3"/>
  </ColorSetEntry>
  <ColorSetEntry name="\u6d45\u8471 &#233;&lt;&quot;" id="h" spot="false" bitdepth="U8">
   <RGB space="sRGB-elle-V2-srgbtrc.icc" r="0.2" g="0.4" b="0.6"/>
   <Position row="1" column="0"/>
  </ColorSetEntry>
 </Group>
</ColorSet>
"""
PROFILES = """<?xml version="1.0" encoding="UTF-8"?>
<Profiles/>
"""

with zipfile.ZipFile("grouped.kpl", "w") as z:
    z.writestr(zipfile.ZipInfo("mimetype", (2020, 1, 1, 0, 0, 0)), "krita/x-colorset", zipfile.ZIP_STORED)
    z.writestr(zipfile.ZipInfo("colorset.xml", (2020, 1, 1, 0, 0, 0)), COLORSET.encode("utf-8"), zipfile.ZIP_DEFLATED)
    z.writestr(zipfile.ZipInfo("profiles.xml", (2020, 1, 1, 0, 0, 0)), PROFILES, zipfile.ZIP_DEFLATED)

#pragma once
// Small picture files built byte by byte, for formats Qt cannot write.

#include <QByteArray>
#include <QtEndian>

#include "core/Color.h"

namespace fixtures {

inline void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(QByteArray& b, quint32 v) {
  Put16(b, static_cast<int>(v & 0xFFFF));
  Put16(b, static_cast<int>(v >> 16));
}

// A 1 x 1 GIF whose one pixel is red.
inline QByteArray RedGif() {
  static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                        0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                        0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
  return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A placeable Windows metafile of 100 x 50 pixels at 96 dpi, filled with Color
// (no outline).
inline QByteArray FilledWmf(TColor Color) {
  QByteArray records;
  auto record = [&](int function, std::initializer_list<int> words) {
    Put32(records, static_cast<quint32>(3 + words.size()));
    Put16(records, function);
    for (int w : words) Put16(records, w);
  };
  record(0x020B, {0, 0});    // SetWindowOrg y, x
  record(0x020C, {50, 100});  // SetWindowExt y, x
  // CreateBrushIndirect: solid, color, no hatch
  record(0x02FC, {0, Color & 0xFFFF, (Color >> 16) & 0xFFFF, 0});
  record(0x012D, {0});  // SelectObject 0
  // CreatePenIndirect: null pen
  record(0x02FA, {5, 0, 0, 0, 0});
  record(0x012D, {1});                 // SelectObject 1
  record(0x041B, {50, 100, 0, 0});     // Rectangle bottom, right, top, left
  record(0x0000, {});                  // EOF

  QByteArray header;
  Put16(header, 1);       // memory metafile
  Put16(header, 9);       // header words
  Put16(header, 0x0300);  // version
  Put32(header, static_cast<quint32>((18 + records.size()) / 2));
  Put16(header, 2);  // objects
  Put32(header, 8);  // largest record in words
  Put16(header, 0);

  QByteArray placeable;
  Put32(placeable, 0x9AC6CDD7u);
  Put16(placeable, 0);
  for (int v : {0, 0, 100, 50}) Put16(placeable, v);
  Put16(placeable, 96);  // units per inch
  Put32(placeable, 0);
  quint16 sum = 0;
  for (int i = 0; i < 20; i += 2) sum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
  Put16(placeable, sum);
  return placeable + header + records;
}

// An enhanced metafile of 100 x 50 device pixels filled with Color (no outline).
inline QByteArray FilledEmf(TColor Color) {
  QByteArray records;
  Put32(records, 39);  // CreateBrushIndirect
  Put32(records, 24);
  Put32(records, 1);
  Put32(records, 0);
  Put32(records, static_cast<quint32>(Color));
  Put32(records, 0);
  Put32(records, 37);  // SelectObject brush
  Put32(records, 12);
  Put32(records, 1);
  Put32(records, 37);  // SelectObject NULL_PEN
  Put32(records, 12);
  Put32(records, 0x80000008u);
  Put32(records, 43);  // Rectangle
  Put32(records, 24);
  for (int v : {0, 0, 100, 50}) Put32(records, static_cast<quint32>(v));
  Put32(records, 14);  // EOF
  Put32(records, 20);
  Put32(records, 0);
  Put32(records, 16);
  Put32(records, 20);

  QByteArray h;
  Put32(h, 1);
  Put32(h, 88);
  for (int v : {0, 0, 100, 50}) Put32(h, static_cast<quint32>(v));       // bounds, pixels
  for (int v : {0, 0, 2645, 1322}) Put32(h, static_cast<quint32>(v));    // frame, 0.01 mm
  Put32(h, 0x464D4520u);
  Put32(h, 0x10000u);
  Put32(h, static_cast<quint32>(88 + records.size()));
  Put32(h, 6);  // records
  Put16(h, 2);  // handles
  Put16(h, 0);
  Put32(h, 0);
  Put32(h, 0);
  Put32(h, 0);
  Put32(h, 1024);  // device pixels
  Put32(h, 768);
  Put32(h, 271);  // device millimeters (96 dpi)
  Put32(h, 203);
  return h + records;
}

}  // namespace fixtures

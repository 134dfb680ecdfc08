// Reading the program's own compiled-in PNGs.
#pragma once

#include <QImageReader>
#include <QPixmap>

// Reads a PNG of ours. With the format fixed and guessing turned off, Qt does
// not load every image plugin on the machine (and libjpeg with them) just to
// ask whether one of them knows the file better: a few milliseconds and most
// of a megabyte at every start.
inline QPixmap ReadPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encoder.h"

#include <QStringEncoder>

namespace report {

namespace {

// Stateless: otherwise a high surrogate ending a line waits for its pair and vanishes.
QStringEncoder windows1251Encoder()
{
    return QStringEncoder("windows-1251", QStringEncoder::Flag::Stateless);
}

} // namespace

// Qt knows Windows-1251 only through ICU.
bool hasWindows1251()
{
    return windows1251Encoder().isValid();
}

// A fresh encoder for each line: its error, once set, stays set.
std::optional<QByteArray> toWindows1251(QStringView line)
{
    QStringEncoder encoder = windows1251Encoder();
    QByteArray bytes = encoder.encode(line);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

} // namespace report

// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

// The results of an all-«Нет» run, as the results box shows them.
inline QStringList allNoResultLines()
{
    return {
        "Результаты (T-баллы)",
        "Невротичность_______________ -  1",
        "Спонтанная агрессивность____ -  1",
        "Депрессивность______________ -  1",
        "Раздражительность___________ -  1",
        "Общительность_______________ -  4",
        "Уравновешенность____________ -  1",
        "Реактивная агрессивность____ -  1",
        "Застенчивость_______________ -  3",
        "Открытость__________________ -  1",
        "Экстраверсия - интроверсия__ -  1",
        "Эмоциональная лабильность___ -  2",
        "Маскулинизм - феминизм______ -  2",
    };
}

// The results box as it must read after a run with these grades: labels written out by hand.
inline QStringList resultLinesWith(const QList<int> &grades)
{
    QStringList lines = allNoResultLines();
    for (int s = 1; s <= 12; ++s)
        lines[s] = lines[s].chopped(1) + QString::number(grades[s - 1]);
    return lines;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

inline QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

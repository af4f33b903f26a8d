// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "memolines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <stdexcept>
#include <string>

namespace {

QTextBlock block(const QPlainTextEdit *memo, int i)
{
    const QTextBlock found = memo->document()->findBlockByNumber(i);
    if (!found.isValid())
        throw std::out_of_range("the box has no line " + std::to_string(i));
    return found;
}

} // namespace

void replaceLine(QPlainTextEdit *memo, int i, const QString &text)
{
    const QTextBlock line = block(memo, i);
    QTextCursor cursor(line);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

QString lineAt(const QPlainTextEdit *memo, int i)
{
    return block(memo, i).text();
}

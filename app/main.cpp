// SPDX-FileCopyrightText: 2026 The ZUV developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "ui/tform1.h"

int main(int argc, char *argv[])
{
    const auto app = startApplication(argc, argv);
    TForm1 Form1;
    Form1.show();
    return app->exec();
}

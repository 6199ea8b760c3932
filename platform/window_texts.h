#pragma once

#include <QCoreApplication>

// Gives a window class its texts in the player's language: WINDOW_TEXTS(Form1) in the class
// gives it tr(), which takes each text from the catalogue's part named "Form1". The windows name
// no part of Qt's own for it; Qt's lupdate reads WINDOW_TEXTS as Q_DECLARE_TR_FUNCTIONS
// (windows/CMakeLists.txt tells it so), so that it finds the texts and their parts.
#define WINDOW_TEXTS(context) Q_DECLARE_TR_FUNCTIONS(context)

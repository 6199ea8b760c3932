#pragma once

#include <QString>

// The message that tells the player the measured speed, in the player's language:
// "Game speed = 21.875" in English. The number is written as the rules write it
// (rules::NumberToText) in every language: the player reads the figure the game runs on.
QString GameSpeedReport(float speed);

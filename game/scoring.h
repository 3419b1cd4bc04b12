#pragma once

#include <string_view>

#include "game/game.h"
#include "game/message.h"

namespace zuk {

// Points of a matching candidate by its length; other lengths earn nothing.
int PointsForLength(int length);

enum class Pacing { Red, Blue };

// Shows the words found so far on Label11, widening and moving it for a long list, then holds
// the picture for the player's pause and puts the label back; Blue's pacing shows Turn2 again.
void Announce(Game& game, std::string_view foundWords, Pacing pacing);

// Scores the letter just put on the TargetSquare from the CandidateList into MoveScore. Red's and
// Blue's real moves (RedScoring, BlueScoring) raise the cries and announce every word found on
// Label11 with their pauses; a trial with neither flag only computes. Every call ends with an
// event pass. Each candidate is counted through the index of the word table.
void ScoreMove(Game& game, char letter);

// The same scoring with each candidate counted by the plain scan of its run: the reference the
// index must agree with, kept for tests and benchmarks.
void ScoreMoveByScan(Game& game, char letter);

} // namespace zuk

#pragma once
// A real mouse's movement in play, in the counts the device reports (x right, y down), onto
// the look axes for the next frame.
void FeedMouseMotion(int countsRight, int countsDown);

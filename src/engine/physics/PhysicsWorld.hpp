#pragma once
// The physics step's hook into the frame, installed when the first collider or body lives.
void EnsurePhysicsStep();

#pragma once

class Character;

// The battle's collision pass between two fighters and their objects, with contact events
// that go nowhere: what a fighter test runs after a frame to see its attacks connect.
void CollideFighters(Character& fighter1, Character& fighter2);

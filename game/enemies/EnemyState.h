// The states of a hostile unit; other code compares against these names and values.
#pragma once

enum class EnemyState {
    None = 0,
    LookAround = 1,
    HangAround = 2,
    Patrol = 3,
    ComeBack = 4,
    Chase = 5,
    GoBack = 6,
    Attack = 7,
    Die = 8,
    Hit = 9,
    RunAway = 10,
    Spread = 11,
};

// Kinds of supply buffs, the values of a buff row's BUFF_TYPE.
#pragma once

enum class BuffType : int { None = 0, SpeedUp = 1, DefUp = 2, ExtraLife = 3, HpUp = 4, Hide = 5, Weapon = 6 };

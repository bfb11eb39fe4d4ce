#!/usr/bin/env python3
"""Writes the floor layouts assets/floors/F<n>.json from the room plans below.

A floor is a set of square rooms (cells of CELL units) on a grid. Every edge between two rooms is a wall
unless the plan opens it (a passage, a coloured door or a glass window); every outer edge is a wall,
except where the finish door leads into its small alcove. Objects are placed in room coordinates (x, z
from the room's centre). Run from anywhere: python3 tools/floor_maker/make_floors.py [--check]
(--check only compares the files with what would be written and fails when they differ).
"""

import json
import math
import os
import sys

CELL = 8
WALL_HEIGHT = 2
WALL_THICK = 0.4
GREEN, BLUE, RED, YELLOW, FINISH = 1, 2, 3, 4, 5
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "floors"))


def num(v):
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def vec(x, y, z):
    return [num(x), num(y), num(z)]


def yaw_to(dx, dz):
    return num(math.degrees(math.atan2(dx, dz)) % 360)


class Floor:
    def __init__(self, number, cells, start, grounds=None):
        self.number = number
        self.cells = list(cells)
        cols = max(c for c, _ in self.cells) + 1
        rows = max(r for _, r in self.cells) + 1
        self.ox = -cols * CELL / 2
        self.oz = -rows * CELL / 2
        self.edges = {}
        self.grounds = grounds or {}
        self.start_cell, self.start_local, self.start_yaw = start
        self.finish = None
        self.windows = set()
        self.d = {"Floor": number}
        self.lists = {}

    # Coordinates ---------------------------------------------------------------------------------------
    def P(self, cell, x=0.0, z=0.0):
        c, r = cell
        return (self.ox + c * CELL + CELL / 2 + x, self.oz + r * CELL + CELL / 2 + z)

    def add(self, key, record):
        self.lists.setdefault(key, []).append(record)

    # Plan ----------------------------------------------------------------------------------------------
    def open(self, a, b, width=4, offset=0.0):
        self.edges[frozenset((a, b))] = ("gap", width, offset, None)

    def door(self, a, b, colour, offset=0.0):
        self.edges[frozenset((a, b))] = ("door", 2, offset, colour)

    def glass(self, a, b, offset=0.0):
        self.edges[frozenset((a, b))] = ("glass", 2, offset, None)

    def window(self, cell, side):
        # A pane in an outer wall: seen through from the room, with nothing behind it.
        self.windows.add((cell, side))

    def finish_door(self, cell, side):
        self.finish = (cell, side)

    # Objects -------------------------------------------------------------------------------------------
    def button(self, colour, cell, x, z):
        px, pz = self.P(cell, x, z)
        self.add("DoorButtonDataList",
                 {"DoorType": colour, "DoorButtonPos": vec(px, 0, pz), "DoorButtonEuler": vec(0, 0, 0)})

    def enemy(self, idx, cell, at, dest=None, dest_cell=None, shield=0, face=None, cw=(False, True)):
        sx, sz = self.P(cell, *at)
        patrol = dest is not None
        if patrol:
            dx, dz = self.P(dest_cell or cell, *dest)
            yaw = yaw_to(dx - sx, dz - sz)
        else:
            dx, dz = sx, sz
            yaw = face if face is not None else 180
        self.add("EnemyDataList", {
            "EnemyIdx": idx, "IsPartrolEnemy": patrol, "EnemyStartEuler": vec(0, yaw, 0),
            "EnemyPatrolStartPos": vec(sx, 0, sz), "IsTurnClockwiseOnStart": cw[0],
            "EnemyPatrolDestPos": vec(dx, 0, dz), "IsTurnClockwiseOnDest": cw[1], "EnemyShieldLevel": shield})

    def watcher(self, key, cell, x, z, yaw, radius, sweep=(-45, 45), duration=4.0, pitch=45):
        px, pz = self.P(cell, x, z)
        self.add(key, {"BaseCamPos": vec(px, 0, pz), "BaseCamEuler": vec(0, yaw, 0), "VisionRadius": radius,
                       "CamHeadRotX": pitch, "CamHeadRotStartY": sweep[0], "CamHeadRotEndY": sweep[1],
                       "CamPatrolDuration": duration})

    def cam(self, *a, **k):
        self.watcher("SecureCamDataList", *a, **k)

    def turret(self, *a, **k):
        self.watcher("TurretDataList", *a, **k)

    def laser(self, cell, frm, to, yaw=0, length=7.6, duration=3.0):
        px, pz = self.P(cell)
        fx, fz = self.P(cell, *frm)
        tx, tz = self.P(cell, *to)
        self.add("LaserTrapDataList", {
            "LaserTrapPos": vec(px, 0, pz), "LaserTrapEuler": vec(0, yaw, 0),
            "LaserTrapScale": vec(length / 4.0, 1, 1), "LaserTrapStartPos": vec(fx, 1.5, fz),
            "LaserTrapEndPos": vec(tx, 1.5, tz), "LaserTrapTweenDuration": duration})

    def elec(self, cell, x, z, delay=0.0):
        px, pz = self.P(cell, x, z)
        self.add("ElecTrapDataList", {"ElecTrapPos": vec(px, 0, pz), "ElecTrapEuler": vec(0, 0, 0),
                                      "Delay": delay})

    def crash(self, idx, cell, x, z, yaw=0):
        px, pz = self.P(cell, x, z)
        self.add("CrashPropDataList", {"CrashPropIndex": idx, "CrashPropPos": vec(px, 0, pz),
                                       "CrashPropEuler": vec(0, yaw, 0), "CrashPropScale": vec(1, 1, 1)})

    def prop(self, idx, cell, x, z, yaw=0):
        px, pz = self.P(cell, x, z)
        self.add("PropDataList", {"PropIndex": idx, "PropPos": vec(px, 0, pz), "PropEuler": vec(0, yaw, 0),
                                  "PropScale": vec(1, 1, 1)})

    def gold(self, cell, x, z):
        px, pz = self.P(cell, x, z)
        self.add("DropGoldDataList", {"DropGoldPos": vec(px, 0, pz), "DropGoldEuler": vec(0, 0, 0)})

    def coins(self, cell, points):
        for x, z in points:
            self.gold(cell, x, z)

    def barrel(self, cell, x, z):
        px, pz = self.P(cell, x, z)
        self.add("BombBarrelDataList", {"BombBarrelIndex": 1, "BombBarrelPos": vec(px, 0, pz),
                                        "BombBarrelEuler": vec(0, 0, 0)})

    def buzzer(self, cell, x, z, yaw):
        px, pz = self.P(cell, x, z)
        self.add("BuzzerDataList", {"buzzerPos": vec(px, 0, pz), "buzzerEuler": vec(0, yaw, 0)})

    def light(self, idx, cell, x=0.0, z=0.0, colour=(1, 1, 1, 1), rng=10, intensity=1.2):
        px, pz = self.P(cell, x, z)
        self.add("LightDataList", {"LightIndex": idx, "LightPos": vec(px, 3, pz), "LightEuler": vec(90, 0, 0),
                                   "LightColor": [num(c) for c in colour], "LightRange": rng,
                                   "LightIntensity": intensity})

    def boss(self, idx, spots):
        pos, eul = [], []
        for cell, x, z, yaw in spots:
            px, pz = self.P(cell, x, z)
            pos.append(vec(px, 0, pz))
            eul.append(vec(0, yaw, 0))
        self.d["BossEnemyData"] = {"BossIndex": idx, "BossPosList": pos, "BossEulerList": eul}

    # Output --------------------------------------------------------------------------------------------
    def build(self):
        d = self.d
        sx, sz = self.P(self.start_cell, *self.start_local)
        d["PlayerGenPoint"] = vec(sx, 0, sz)
        d["PlayerGenEuler"] = vec(0, self.start_yaw, 0)
        cells = set(self.cells)
        h, v = set(), set()  # wall units: h (z, x) covers x..x+1 at z; v (x, z) covers z..z+1 at x
        gaps = []
        for c, r in self.cells:
            x0, z0 = c * CELL, r * CELL
            for side, other in (("S", (c, r - 1)), ("N", (c, r + 1)), ("W", (c - 1, r)), ("E", (c + 1, r))):
                if side in "SN":
                    z = z0 if side == "S" else z0 + CELL
                    units = [("h", z, x0 + i) for i in range(CELL)]
                else:
                    x = x0 if side == "W" else x0 + CELL
                    units = [("v", x, z0 + i) for i in range(CELL)]
                opening = self.edges.get(frozenset(((c, r), other))) if other in cells else None
                if other not in cells and self.finish == ((c, r), side):
                    opening = ("finish", 2, 0.0, FINISH)
                if other not in cells and ((c, r), side) in self.windows:
                    opening = ("window", 2, 0.0, None)
                if opening:
                    kind, width, offset, colour = opening
                    mid = CELL / 2 + offset
                    lo, hi = mid - width / 2, mid + width / 2
                    units = [u for i, u in enumerate(units) if not (lo <= i and i + 1 <= hi)]
                    outer_gap = kind in ("finish", "window")
                    key = (kind, side, c, r) if outer_gap else (kind, frozenset(((c, r), other)))
                    if key not in [g[0] for g in gaps]:
                        if side in "SN":
                            at = (x0 + mid, z0 if side == "S" else z0 + CELL)
                        else:
                            at = (x0 if side == "W" else x0 + CELL, z0 + mid)
                        gaps.append((key, kind, side, at, colour))
                for u in units:
                    (h if u[0] == "h" else v).add(u[1:])

        # The finish door's alcove: a 4 x 3 room outside the gap.
        alcove_ground = None
        for key, kind, side, (ax, az), colour in gaps:
            if kind != "finish":
                continue
            if side == "N":
                for i in range(-2, 2):
                    h.add((az + 3, int(ax) + i))
                for j in range(3):
                    v.add((int(ax) - 2, az + j))
                    v.add((int(ax) + 2, az + j))
                alcove_ground = (ax, az + 1.5, 4, 3)
            elif side == "S":
                for i in range(-2, 2):
                    h.add((az - 3, int(ax) + i))
                for j in range(1, 4):
                    v.add((int(ax) - 2, az - j))
                    v.add((int(ax) + 2, az - j))
                alcove_ground = (ax, az - 1.5, 4, 3)
            elif side == "E":
                for j in range(-2, 2):
                    v.add((ax + 3, int(az) + j))
                for i in range(3):
                    h.add((int(az) - 2, ax + i))
                    h.add((int(az) + 2, ax + i))
                alcove_ground = (ax + 1.5, az, 3, 4)
            else:
                for j in range(-2, 2):
                    v.add((ax - 3, int(az) + j))
                for i in range(1, 4):
                    h.add((int(az) - 2, ax - i))
                    h.add((int(az) + 2, ax - i))
                alcove_ground = (ax - 1.5, az, 3, 4)

        finish_yaw = {"N": 0, "S": 180, "E": 90, "W": 270}
        finish = [g for g in gaps if g[1] == "finish"]
        if finish:
            _, _, side, (ax, az), _ = finish[0]
            d["FinishDoorData"] = {"DoorType": FINISH, "DoorPos": vec(ax + self.ox, 0, az + self.oz),
                                   "DoorEuler": vec(0, finish_yaw[side], 0), "DoorScale": vec(1, 1, 1)}

        ground = []
        for c, r in self.cells:
            gx, gz = self.P((c, r))
            ground.append({"GroundIndex": self.grounds.get((c, r), 1), "GroundPos": vec(gx, 0, gz),
                           "GroundEuler": vec(90, 0, 0), "GroundScale": vec(CELL, CELL, 1)})
        if alcove_ground:
            ax, az, w, dd = alcove_ground
            ground.append({"GroundIndex": 3, "GroundPos": vec(ax + self.ox, 0, az + self.oz),
                           "GroundEuler": vec(90, 0, 0), "GroundScale": vec(w, dd, 1)})
        d["GroundDataList"] = ground

        outer = self.outer_units(cells)
        walls = []
        for z in sorted({z for z, _ in h}):
            xs = sorted(x for zz, x in h if zz == z)
            for a, b in runs(xs):
                lo = a - (WALL_THICK / 2 if ((a, z) in v or (a, z - 1) in v) else 0)
                hi = b + 1 + (WALL_THICK / 2 if ((b + 1, z) in v or (b + 1, z - 1) in v) else 0)
                idx = 1 if ("h", z, a) in outer else 2
                walls.append({"WallIndex": idx, "WallPos": vec((lo + hi) / 2 + self.ox, 0, z + self.oz),
                              "WallEuler": vec(0, 0, 0), "WallScale": vec(hi - lo, WALL_HEIGHT, WALL_THICK)})
        for x in sorted({x for x, _ in v}):
            zs = sorted(z for xx, z in v if xx == x)
            for a, b in runs(zs):
                idx = 1 if ("v", x, a) in outer else 2
                walls.append({"WallIndex": idx, "WallPos": vec(x + self.ox, 0, (a + b + 1) / 2 + self.oz),
                              "WallEuler": vec(0, 90, 0),
                              "WallScale": vec(b + 1 - a, WALL_HEIGHT, WALL_THICK)})
        d["WallDataList"] = walls

        for key, kind, side, (ax, az), colour in gaps:
            yaw = 0 if side in "SN" else 90
            if kind == "door":
                self.add("ButtonDoorDataList", {"DoorType": colour,
                                                "DoorPos": vec(ax + self.ox, 0, az + self.oz),
                                                "DoorEuler": vec(0, yaw, 0), "DoorScale": vec(1, 1, 1)})
            elif kind in ("glass", "window"):
                self.add("GlassDataList", {"GlassPos": vec(ax + self.ox, 0, az + self.oz),
                                           "GlassEuler": vec(0, yaw, 0), "GlassScale": vec(1, 1, 1)})
        order = ["GlassDataList", "ButtonDoorDataList", "DoorButtonDataList", "ElecTrapDataList",
                 "LaserTrapDataList", "CrashPropDataList", "DropGoldDataList", "BombBarrelDataList",
                 "BuzzerDataList", "SecureCamDataList", "TurretDataList", "EnemyDataList", "LightDataList",
                 "PropDataList"]
        out = {k: d[k] for k in ("Floor", "PlayerGenPoint", "PlayerGenEuler") if k in d}
        if "FinishDoorData" in d:
            out["FinishDoorData"] = d["FinishDoorData"]
        out["GroundDataList"] = d["GroundDataList"]
        out["WallDataList"] = d["WallDataList"]
        for k in order:
            if k in self.lists:
                out[k] = self.lists[k]
        if "BossEnemyData" in d:
            out["BossEnemyData"] = d["BossEnemyData"]
        return out

    def outer_units(self, cells):
        outer = set()
        for c, r in cells:
            x0, z0 = c * CELL, r * CELL
            if (c, r - 1) not in cells:
                outer |= {("h", z0, x0 + i) for i in range(CELL)}
            if (c, r + 1) not in cells:
                outer |= {("h", z0 + CELL, x0 + i) for i in range(CELL)}
            if (c - 1, r) not in cells:
                outer |= {("v", x0, z0 + i) for i in range(CELL)}
            if (c + 1, r) not in cells:
                outer |= {("v", x0 + CELL, z0 + i) for i in range(CELL)}
        return outer


def runs(values):
    out = []
    for x in values:
        if out and out[-1][1] == x - 1:
            out[-1][1] = x
        else:
            out.append([x, x])
    return [tuple(r) for r in out]


WARM = (1.0, 0.85, 0.7, 1)
COOL = (0.75, 0.85, 1.0, 1)
ALERT = (1.0, 0.5, 0.3, 1)

# The floors ------------------------------------------------------------------------------------------------
# Room grid: cell (c, r), c along x, r along z; a room's local x, z run from -4 to 4.


class RawFloor(Floor):
    """A floor whose ground and walls are given as they stand; objects are placed in world x, z."""

    def __init__(self, number, base):
        self.number = number
        self.base = base
        self.d = {"Floor": number}
        self.lists = {}

    def P(self, cell, x=0.0, z=0.0):
        return (x, z)

    def build(self):
        out = dict(self.base)
        for k, v in self.lists.items():
            out[k] = list(out.get(k, [])) + v
        return out


def wall(x, z, length, along_z=False, index=1):
    return {"WallIndex": index, "WallPos": vec(x, 0, z), "WallEuler": vec(0, 90 if along_z else 0, 0),
            "WallScale": vec(length, WALL_HEIGHT, WALL_THICK)}


def ground(index, x, z, w, d):
    return {"GroundIndex": index, "GroundPos": vec(x, 0, z), "GroundEuler": vec(90, 0, 0),
            "GroundScale": vec(w, d, 1)}


def f1():
    # A training hall: the button ahead of the start, two guards, the finish at the far end.
    base = {
        "Floor": 1, "PlayerGenPoint": vec(0, 0, -8), "PlayerGenEuler": vec(0, 0, 0),
        "FinishDoorData": {"DoorType": FINISH, "DoorPos": vec(0, 0, 10), "DoorEuler": vec(0, 0, 0),
                           "DoorScale": vec(1, 1, 1)},
        "GroundDataList": [ground(1, 0, 0, 12, 20), ground(3, 0, 11.5, 4, 3)],
        "WallDataList": [wall(0, -10, 12.4), wall(-3.5, 10, 5), wall(3.5, 10, 5), wall(-6, 0, 19.6, True),
                         wall(6, 0, 19.6, True), wall(-2, 11.5, 3, True, 2), wall(2, 11.5, 3, True, 2),
                         wall(0, 13, 4.4, index=2)],
    }
    f = RawFloor(1, base)
    f.button(GREEN, None, 0, -5)
    f.enemy(1, None, (-3, 3), dest=(3, 3))
    f.enemy(1, None, (3, 7), face=180)
    f.prop(1, None, -4.5, -8.8)
    f.prop(2, None, 5.2, -3)
    f.prop(2, None, -5.2, 8.8)
    f.crash(1, None, -5, 1)
    f.crash(2, None, 5, 9)
    f.coins(None, [(0, -1), (0, 0), (0, 1)])
    f.light(1, None, 0, -6, colour=WARM)
    f.light(1, None, 0, 6, colour=WARM)
    return f


def f2():
    # Two offices off a hall; the blue office holds the way out.
    cells = [(0, 0), (0, 1), (1, 1), (0, 2), (1, 2)]
    f = Floor(2, cells, ((0, 0), (0, -2.5), 0), grounds={(0, 1): 2, (0, 2): 2})
    f.door((0, 0), (0, 1), GREEN)
    f.open((0, 1), (1, 1))
    f.open((0, 1), (0, 2))
    f.door((0, 2), (1, 2), BLUE)
    f.glass((1, 1), (1, 2), offset=-2)
    f.finish_door((1, 2), "N")
    f.button(GREEN, (0, 0), 0, 0.5)
    f.button(BLUE, (1, 1), 2.5, -2.5)
    f.enemy(1, (0, 1), (-2.5, 0), dest=(2.5, 0))
    f.enemy(2, (1, 1), (0, 2.0), face=270)
    f.enemy(2, (1, 2), (1.5, 0.5), face=270)
    f.prop(1, (1, 1), 2.5, 2.8)
    f.prop(3, (0, 2), -3.0, 3.3)
    f.crash(2, (0, 2), 3.0, 3.0)
    f.crash(1, (1, 2), -3.0, -3.0)
    f.barrel((1, 1), -3.0, -3.0)
    f.elec((0, 2), 0, 0, delay=0.5)
    f.cam((0, 2), -3.2, -3.2, 45, 2.0)
    f.buzzer((0, 1), -3.6, 2.5, 90)
    f.coins((0, 2), [(-1, 1), (1, 1)])
    f.light(1, (0, 1), colour=WARM)
    f.light(2, (1, 2), colour=ALERT)
    return f


def f3():
    # The first guardian waits in the hall beyond a laser.
    cells = [(0, 0), (0, 1), (1, 1), (0, 2), (1, 2)]
    f = Floor(3, cells, ((0, 0), (0, -2.5), 0), grounds={(1, 1): 2, (1, 2): 3})
    f.door((0, 0), (0, 1), GREEN)
    f.open((0, 1), (1, 1))
    f.open((0, 1), (0, 2), width=4)
    f.open((0, 2), (1, 2), width=6)
    f.button(GREEN, (0, 0), 0, 0.5)
    f.enemy(1, (0, 1), (-2.5, -1.5), dest=(2.5, -1.5))
    f.enemy(2, (1, 1), (1.5, 1.5), face=270)
    f.laser((0, 1), (0, 1.0), (0, 3.0), yaw=0)
    f.cam((1, 1), 3.2, -3.2, 315, 2.0)
    f.prop(4, (0, 2), -2.5, 3.0)
    f.prop(2, (1, 2), 3.2, 3.2)
    f.crash(3, (1, 1), 3.0, 3.0)
    f.barrel((0, 2), -3.2, -2.8)
    f.coins((1, 1), [(-1, -2), (0, -2), (1, -2)])
    f.light(1, (0, 1), colour=COOL)
    f.light(2, (1, 2), colour=ALERT)
    f.finish_door((0, 2), "N")
    f.boss(1, [((1, 2), 0, 1.5, 225), ((0, 2), 0, 2.0, 180)])
    return f


def f4():
    # Red key room, a turret over the crossing and the second guardian.
    cells = [(0, 0), (1, 0), (0, 1), (1, 1), (0, 2), (1, 2)]
    f = Floor(4, cells, ((0, 0), (0, -2.5), 0), grounds={(1, 0): 2, (0, 2): 3, (1, 2): 3})
    f.door((0, 0), (0, 1), GREEN)
    f.open((0, 1), (1, 1))
    f.open((1, 0), (1, 1))
    f.door((1, 1), (1, 2), RED)
    f.open((0, 2), (1, 2), width=6)
    f.glass((0, 1), (0, 2))
    f.button(GREEN, (0, 0), 0, 0.5)
    f.button(RED, (1, 0), 2.5, -2.5)
    f.enemy(2, (0, 1), (-2.5, 1.5), dest=(2.5, 1.5))
    f.enemy(3, (1, 0), (0, 0), face=0)
    f.enemy(3, (1, 1), (-2.5, -2.0), dest=(2.5, -2.0))
    f.cam((1, 1), 3.2, 3.2, 225, 2.5)
    f.cam((0, 1), -3.2, -3.2, 45, 2.0)
    f.elec((1, 0), -2.0, 2.0, delay=1.0)
    f.prop(3, (1, 0), -2.8, -3.3)
    f.prop(1, (0, 2), -2.5, 3.0)
    f.crash(2, (1, 0), 3.0, 3.0)
    f.barrel((1, 1), 3.2, -3.2)
    f.buzzer((1, 1), 3.6, 0, 270)
    f.coins((1, 0), [(-1, -2), (0, -2), (1, -2)])
    f.light(1, (0, 1), colour=WARM)
    f.light(1, (1, 2), colour=ALERT)
    f.finish_door((1, 2), "N")
    f.boss(2, [((1, 2), 0, 1.5, 180), ((0, 2), -1.0, 1.0, 135)])
    return f


def f5():
    # A maze of offices behind a yellow door; cameras and lasers on the way to the exit.
    cells = [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (0, 2), (1, 2), (2, 2)]
    f = Floor(5, cells, ((1, 0), (0, -2.5), 0), grounds={(1, 1): 2, (1, 2): 2, (2, 2): 3})
    f.door((1, 0), (1, 1), GREEN)
    f.open((0, 1), (1, 1))
    f.open((1, 1), (2, 1))
    f.open((0, 0), (0, 1))
    f.open((2, 0), (2, 1))
    f.open((0, 1), (0, 2))
    f.door((1, 1), (1, 2), YELLOW)
    f.open((1, 2), (2, 2))
    f.glass((0, 2), (1, 2))
    f.glass((2, 1), (2, 2))
    f.finish_door((2, 2), "N")
    f.button(GREEN, (1, 0), 0, 0.5)
    f.button(YELLOW, (2, 0), 2.5, -2.5)
    f.enemy(3, (0, 1), (-2.5, 0), dest=(2.5, 0), dest_cell=(0, 1))
    f.enemy(4, (0, 0), (0, 0), face=0)
    f.enemy(4, (2, 0), (-2.0, 1.5), dest=(2.0, 1.5))
    f.enemy(3, (1, 2), (-2.0, 1.0), dest=(2.0, 1.0), shield=1)
    f.enemy(4, (2, 2), (0, 1.5), face=180)
    f.enemy(3, (0, 2), (0, 1.0), face=90)
    f.cam((1, 1), 3.2, 3.2, 225, 2.0)
    f.cam((2, 2), -3.2, -3.2, 45, 2.0)
    f.turret((2, 1), 3.2, 3.2, 225, 2.5)
    f.laser((1, 2), (0, -3.0), (0, -1.0))
    f.elec((0, 1), 0, -2.0, delay=0.5)
    f.elec((2, 1), -2.0, 0, delay=1.5)
    f.prop(3, (0, 0), -2.8, -3.3)
    f.prop(4, (2, 0), 2.5, -3.2)
    f.crash(1, (0, 2), -3.0, 3.0)
    f.crash(3, (2, 0), -3.0, -3.0)
    f.barrel((1, 2), 3.2, 3.2)
    f.barrel((0, 1), -3.2, 3.2)
    f.buzzer((1, 1), -3.6, 2.5, 90)
    f.coins((0, 0), [(-1, 1), (0, 1), (1, 1)])
    f.coins((2, 2), [(-1, -1), (1, -1)])
    f.light(1, (1, 1), colour=WARM)
    f.light(2, (2, 2), colour=ALERT)
    f.light(1, (0, 0), colour=COOL)
    return f


def arena_floor(number, boss_index, boss_spots, extra):
    """A 3 x 3 block: the start room at the bottom middle, a ring of rooms, the guardian's hall on top."""
    cells = [(0, 0), (1, 0), (2, 0), (0, 1), (1, 1), (2, 1), (0, 2), (1, 2), (2, 2)]
    f = Floor(number, cells, ((1, 0), (0, -2.5), 0),
              grounds={(1, 1): 2, (0, 2): 3, (1, 2): 3, (2, 2): 3})
    f.door((1, 0), (1, 1), GREEN)
    f.button(GREEN, (1, 0), 0, 0.5)
    f.open((0, 2), (1, 2), width=8)
    f.open((1, 2), (2, 2), width=8)
    # The finish door stays shut on a guardian's floor: the guardian's fall ends it.
    f.finish_door((1, 2), "N")
    extra(f)
    f.boss(boss_index, boss_spots)
    return f


def f6():
    def extra(f):
        f.open((0, 1), (1, 1))
        f.open((1, 1), (2, 1))
        f.open((0, 0), (0, 1))
        f.door((2, 0), (2, 1), BLUE)
        f.open((0, 1), (0, 2))
        f.door((2, 1), (2, 2), RED)
        f.glass((1, 1), (1, 2))
        f.button(BLUE, (0, 0), -2.5, -2.5)
        f.button(RED, (2, 0), 2.5, -2.5)
        f.enemy(4, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(4, (0, 0), (0, 0), face=0)
        f.enemy(5, (2, 0), (0, 1.5), face=180)
        f.enemy(5, (0, 1), (0, -2.0), dest=(0, 2.0))
        f.enemy(3, (2, 1), (-2.0, 0), dest=(2.0, 0), shield=1)
        f.cam((0, 1), -3.2, 3.2, 135, 2.2)
        f.cam((1, 1), 3.2, 3.2, 225, 2.5)
        f.laser((2, 1), (0, -3.0), (0, -1.0))
        f.elec((0, 1), 2.0, 2.0, delay=0.8)
        f.prop(4, (0, 0), -2.5, 3.2)
        f.prop(2, (2, 0), 3.2, 3.2)
        f.crash(2, (2, 1), 3.0, 3.0)
        f.barrel((0, 2), -3.2, -3.2)
        f.barrel((2, 2), 3.2, -3.2)
        f.buzzer((1, 1), -3.6, -2.5, 90)
        f.coins((0, 0), [(1, -1), (1, 0), (1, 1)])
        f.light(2, (1, 2), colour=ALERT)
        f.light(1, (1, 1), colour=WARM)
    return arena_floor(6, 1, [((1, 2), 0, 2.0, 180), ((0, 2), 0, 1.5, 135), ((2, 2), 0, 1.5, 225)], extra)


def f7():
    def extra(f):
        f.open((0, 0), (0, 1))
        f.open((0, 1), (1, 1))
        f.open((1, 1), (2, 1))
        f.open((2, 0), (2, 1))
        f.door((0, 1), (0, 2), YELLOW)
        f.open((2, 1), (2, 2))
        f.window((0, 1), "W")
        f.button(YELLOW, (2, 0), 2.5, -2.5)
        f.enemy(5, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(4, (0, 0), (-1.5, -1.5), dest=(-1.5, 2.0))
        f.enemy(5, (2, 0), (0, 1.5), face=180, shield=1)
        f.enemy(3, (0, 1), (0, -2.0), dest=(0, 2.0))
        f.enemy(4, (2, 1), (-2.0, 0), dest=(2.0, 0))
        f.enemy(3, (2, 2), (2.5, -2.0), face=270)
        f.cam((0, 1), -3.2, 3.2, 135, 2.2)
        f.cam((2, 1), 3.2, -3.2, 315, 2.2)
        f.cam((1, 1), -3.2, 3.2, 135, 2.5)
        f.laser((2, 1), (0, -3.0), (0, -1.0), duration=2.5)
        f.elec((0, 0), 1.5, 1.5, delay=0.3)
        f.elec((2, 1), 0, 2.5, delay=1.2)
        f.prop(3, (0, 0), -2.8, -3.3)
        f.prop(1, (2, 0), -2.0, -3.0)
        f.crash(3, (0, 1), -3.2, -3.2)
        f.crash(1, (2, 2), 3.0, 3.0)
        f.barrel((1, 1), 3.2, -3.2)
        f.barrel((0, 2), -3.2, -3.2)
        f.buzzer((2, 1), 3.6, 2.5, 270)
        f.coins((2, 0), [(-1, -1), (0, -1), (1, -1)])
        f.light(1, (1, 1), colour=COOL)
        f.light(2, (1, 2), colour=ALERT)
    return arena_floor(7, 3, [((1, 2), 0, 2.0, 180), ((0, 2), 0, 1.5, 135), ((2, 2), 0, 1.5, 225)], extra)


def f8():
    def extra(f):
        f.open((0, 0), (0, 1))
        f.open((0, 1), (1, 1))
        f.door((1, 1), (2, 1), BLUE)
        f.open((2, 0), (2, 1))
        f.door((0, 1), (0, 2), RED)
        f.open((2, 1), (2, 2))
        f.glass((1, 1), (1, 2))
        f.button(BLUE, (0, 0), -2.5, -2.5)
        f.button(RED, (2, 0), 2.5, -2.5)
        f.enemy(5, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(6, (0, 0), (0, 0), face=0)
        f.enemy(4, (0, 1), (0, -2.0), dest=(0, 2.0), shield=1)
        f.enemy(6, (2, 1), (-2.0, 1.5), dest=(2.0, 1.5))
        f.enemy(5, (2, 0), (0, 1.5), face=180)
        f.enemy(3, (2, 2), (2.5, -2.0), face=270, shield=1)
        f.cam((0, 1), -3.2, 3.2, 135, 2.2)
        f.turret((2, 1), 3.2, -3.2, 315, 2.5)
        f.cam((1, 1), -3.2, 3.2, 135, 2.5)
        f.laser((0, 1), (0, -1.0), (0, 1.5), duration=2.5)
        f.elec((2, 0), -2.0, 2.0, delay=0.6)
        f.elec((2, 1), 0, -2.5, delay=1.4)
        f.prop(4, (2, 0), 2.5, 3.2)
        f.prop(2, (0, 0), 3.2, 3.2)
        f.crash(2, (0, 1), 3.0, 3.0)
        f.barrel((1, 1), 3.2, -3.2)
        f.barrel((2, 2), 3.2, -3.2)
        f.buzzer((0, 1), -3.6, -2.5, 90)
        f.coins((2, 1), [(-1, -1), (0, -1), (1, -1)])
        f.light(1, (0, 1), colour=WARM)
        f.light(2, (1, 2), colour=ALERT)
    return arena_floor(8, 2, [((1, 2), 0, 2.0, 180), ((2, 2), 0, 1.5, 225), ((0, 2), 0, 1.5, 135)], extra)


def f9():
    def extra(f):
        f.open((0, 0), (0, 1))
        f.open((0, 1), (1, 1))
        f.open((1, 1), (2, 1))
        f.door((2, 0), (2, 1), YELLOW)
        f.door((0, 1), (0, 2), BLUE)
        f.open((2, 1), (2, 2))
        f.window((0, 1), "W")
        f.button(YELLOW, (0, 0), -2.5, -2.5)
        f.button(BLUE, (2, 0), 2.5, -2.5)
        f.enemy(6, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(5, (0, 0), (0, 0), face=0, shield=1)
        f.enemy(4, (0, 1), (0, -2.0), dest=(0, 2.0), shield=1)
        f.enemy(6, (2, 1), (-2.0, 1.5), dest=(2.0, 1.5))
        f.enemy(5, (2, 0), (0, 1.5), face=180)
        f.enemy(6, (0, 2), (-2.5, -2.0), face=90)
        f.enemy(3, (2, 2), (2.5, -2.0), face=270, shield=2)
        f.cam((0, 1), -3.2, 3.2, 135, 2.4)
        f.cam((2, 1), 3.2, 3.2, 225, 2.4)
        f.cam((1, 1), -3.2, 3.2, 135, 2.5)
        f.turret((2, 0), -3.2, -3.2, 45, 2.5)
        f.laser((0, 1), (0, -1.0), (0, 1.5), duration=2.2)
        f.laser((2, 1), (0, -3.0), (0, -1.0), duration=2.2)
        f.elec((2, 1), 0, 2.5, delay=0.4)
        f.prop(1, (0, 0), 2.0, 3.0)
        f.prop(3, (2, 0), 2.8, -3.3)
        f.crash(3, (0, 1), 3.2, 3.2)
        f.crash(1, (2, 1), 3.0, -3.0)
        f.barrel((1, 1), 3.2, -3.2)
        f.barrel((0, 2), -3.2, 3.2)
        f.buzzer((1, 1), -3.6, -2.5, 90)
        f.coins((0, 0), [(1, -1), (1, 0), (1, 1)])
        f.light(1, (1, 1), colour=COOL)
        f.light(2, (1, 2), colour=ALERT)
    return arena_floor(9, 4, [((1, 2), 0, 2.0, 180), ((0, 2), 0, 1.5, 135), ((2, 2), 0, 1.5, 225)], extra)


def f10():
    def extra(f):
        f.open((0, 0), (0, 1))
        f.door((0, 1), (1, 1), RED)
        f.open((1, 1), (2, 1))
        f.open((2, 0), (2, 1))
        f.open((0, 1), (0, 2))
        f.door((2, 1), (2, 2), YELLOW)
        f.window((0, 1), "W")
        f.button(RED, (2, 0), 2.5, -2.5)
        f.button(YELLOW, (1, 1), 2.5, -2.5)
        f.enemy(4, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(5, (0, 0), (0, 0), face=0)
        f.enemy(6, (0, 1), (0, -2.0), dest=(0, 2.0), shield=1)
        f.enemy(3, (2, 1), (-2.0, 1.5), dest=(2.0, 1.5), shield=1)
        f.enemy(6, (2, 0), (0, 1.5), face=180)
        f.enemy(6, (0, 2), (-2.5, -2.0), face=90)
        f.enemy(2, (2, 2), (2.5, -2.0), face=270, shield=1)
        f.cam((0, 1), -3.2, 3.2, 135, 2.4)
        f.cam((2, 0), 3.2, -3.2, 315, 2.4)
        f.cam((1, 1), -3.2, 3.2, 135, 2.8)
        f.turret((2, 1), 3.2, 3.2, 225, 2.8)
        f.laser((0, 1), (0, -3.0), (0, -1.0), duration=2.0)
        f.laser((2, 1), (0, -3.0), (0, -1.0), duration=2.0)
        f.elec((0, 0), 1.5, 1.5, delay=0.2)
        f.elec((2, 0), -1.5, 1.5, delay=0.9)
        f.prop(2, (0, 0), 3.2, 3.2)
        f.prop(4, (2, 0), 2.5, -3.2)
        f.crash(1, (0, 1), 3.2, 3.2)
        f.crash(2, (2, 2), 3.0, 3.0)
        f.barrel((1, 1), 3.2, -3.2)
        f.barrel((0, 2), -3.2, 3.2)
        f.barrel((2, 2), 3.2, -3.2)
        f.buzzer((2, 1), 3.6, -2.5, 270)
        f.coins((2, 0), [(-1, -1), (0, -1), (1, -1)])
        f.light(2, (1, 1), colour=ALERT)
        f.light(1, (1, 2), colour=COOL)
    return arena_floor(10, 3, [((1, 2), 0, 2.0, 180), ((2, 2), 0, 1.5, 225), ((0, 2), 0, 1.5, 135),
                               ((1, 2), 0, -1.0, 180)], extra)


def f11():
    def extra(f):
        f.open((0, 0), (0, 1))
        f.open((0, 1), (1, 1))
        f.door((1, 1), (2, 1), BLUE)
        f.open((2, 0), (2, 1))
        f.door((0, 1), (0, 2), YELLOW)
        f.door((2, 1), (2, 2), RED)
        f.window((0, 1), "W")
        f.button(BLUE, (0, 1), 2.5, -2.5)
        f.button(YELLOW, (2, 0), 2.5, -2.5)
        f.button(RED, (2, 1), 2.5, -2.5)
        f.enemy(4, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(5, (0, 0), (0, 0), face=0)
        f.enemy(6, (0, 1), (0, -2.0), dest=(0, 2.0), shield=1)
        f.enemy(5, (2, 1), (-2.0, 1.5), dest=(2.0, 1.5), shield=1)
        f.enemy(6, (2, 0), (0, 1.5), face=180)
        f.enemy(3, (0, 2), (-2.5, -2.0), face=90, shield=1)
        f.enemy(4, (2, 2), (2.5, -2.0), face=270, shield=1)
        f.enemy(2, (1, 2), (0, -2.5), face=0)
        f.cam((0, 1), -3.2, 3.2, 135, 2.6)
        f.cam((2, 1), 3.2, -3.2, 315, 2.6)
        f.cam((1, 1), -3.2, 3.2, 135, 3.0)
        f.turret((2, 0), -3.2, -3.2, 45, 3.0)
        f.laser((0, 1), (0, -3.0), (0, -1.0), duration=1.8)
        f.laser((2, 1), (0, -3.0), (0, -1.0), duration=1.8)
        f.elec((0, 0), 1.5, 1.5, delay=0.2)
        f.elec((2, 1), 0, 2.5, delay=0.7)
        f.prop(1, (0, 0), 2.0, 3.0)
        f.prop(3, (2, 0), 2.8, -3.3)
        f.crash(3, (0, 1), 3.2, 3.2)
        f.crash(2, (2, 1), 3.0, 3.0)
        f.barrel((1, 1), 3.2, -3.2)
        f.barrel((0, 2), -3.2, 3.2)
        f.barrel((2, 2), 3.2, -3.2)
        f.buzzer((0, 1), -3.6, -2.5, 90)
        f.buzzer((2, 1), 3.6, 2.5, 270)
        f.coins((0, 0), [(1, -1), (1, 0), (1, 1)])
        f.light(1, (1, 1), colour=WARM)
        f.light(2, (1, 2), colour=ALERT)
    return arena_floor(11, 4, [((1, 2), 0, 2.0, 180), ((0, 2), 0, 1.5, 135), ((2, 2), 0, 1.5, 225),
                               ((1, 2), 0, -1.0, 180)], extra)


def f12():
    def extra(f):
        f.open((0, 0), (0, 1))
        f.door((0, 1), (1, 1), BLUE)
        f.door((1, 1), (2, 1), RED)
        f.open((2, 0), (2, 1))
        f.door((0, 1), (0, 2), YELLOW)
        f.open((2, 1), (2, 2))
        f.window((0, 1), "W")
        f.button(BLUE, (1, 1), -2.5, -2.5)
        f.button(RED, (0, 1), -2.5, -2.5)
        f.button(YELLOW, (2, 0), 2.5, -2.5)
        f.enemy(6, (1, 1), (-2.5, 2.0), dest=(2.5, 2.0), shield=1)
        f.enemy(6, (0, 0), (0, 0), face=0, shield=1)
        f.enemy(6, (0, 1), (0, -2.0), dest=(0, 2.0))
        f.enemy(6, (2, 1), (-2.0, 1.5), dest=(2.0, 1.5), shield=1)
        f.enemy(5, (2, 0), (0, 1.5), face=180, shield=1)
        f.enemy(6, (0, 2), (-2.5, -2.0), face=90)
        f.enemy(4, (2, 2), (2.5, -2.0), face=270, shield=1)
        f.enemy(4, (1, 2), (0, -2.5), face=0)
        f.cam((0, 1), -3.2, 3.2, 135, 2.8)
        f.cam((2, 1), 3.2, -3.2, 315, 2.8)
        f.cam((2, 0), 3.2, 3.2, 225, 2.8)
        f.cam((1, 1), -3.2, 3.2, 135, 3.0)
        f.turret((0, 0), 3.2, -3.2, 315, 3.0)
        f.laser((0, 1), (0, -1.0), (0, 1.5), duration=1.6)
        f.elec((0, 0), 1.5, 1.5, delay=0.2)
        f.elec((2, 0), -1.5, 1.5, delay=0.6)
        f.elec((2, 1), 0, 2.5, delay=1.0)
        f.prop(2, (0, 0), 3.2, 3.2)
        f.prop(4, (2, 0), 2.5, -3.2)
        f.crash(1, (0, 1), 3.2, 3.2)
        f.crash(3, (2, 1), 3.0, 3.0)
        f.barrel((1, 1), 3.2, -3.2)
        f.barrel((0, 2), -3.2, 3.2)
        f.barrel((2, 2), 3.2, -3.2)
        f.buzzer((0, 1), -3.6, 2.5, 90)
        f.buzzer((2, 1), 3.6, -2.5, 270)
        f.coins((2, 0), [(-1, -1), (0, -1), (1, -1)])
        f.light(2, (1, 1), colour=ALERT)
        f.light(1, (1, 2), colour=COOL)
    return arena_floor(12, 5, [((1, 2), 0, 2.0, 180), ((2, 2), 0, 1.5, 225), ((0, 2), 0, 1.5, 135),
                               ((1, 2), 0, -1.0, 180)], extra)


FLOORS = [f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12]


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for make in FLOORS:
        floor = make()
        text = json.dumps(floor.build(), indent=1) + "\n"
        path = os.path.join(OUT, f"F{floor.number}.json")
        if check:
            with open(path, encoding="utf-8") as f:
                if f.read() != text:
                    stale.append(path)
        else:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print("out of date (edit the plans in this tool and run it):", *stale)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

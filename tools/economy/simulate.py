#!/usr/bin/env python3
"""A model-level run of a new game, played sensibly, against the pacing goals of the shop.

It reads the tables in assets/Configs, plays them second by second with the shop's rules (free
boxes, merges, shelves, customers, store upgrades, player levels, the daily paper, offline earnings)
and prints the milestones. It exits with status 1 when a pacing goal is missed. It is the quick
check of a change to the constants; tools/economy/visits plays the real game and has the last word.

    python3 tools/economy/simulate.py            # all runs and checks
    python3 tools/economy/simulate.py --days 40  # a longer or shorter long run
"""

import argparse
import csv
import math
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONFIGS = os.path.join(ROOT, "assets", "Configs")

# How the model player behaves
TUTORIAL_SECONDS = 45  # the first guide sequence; its guided customer pays as it ends
ACTIONS_PER_SECOND = 1.0  # taps and drags a player makes
AD_SECONDS = 20  # time lost to one advert
LINK_SOLVE_SECONDS = 20  # a won link game, after its 3 s intro
LINK_WIN_CHANCE = 0.85
DAY_END_SECONDS = 8  # reading the daily paper and taking the gift
SPEEDUPS_PER_VISIT = 3  # adverts watched to shorten a store upgrade
WALK_UNITS = 21.2  # customer path from the door to the checkout (1 unit = 100 design px)
VISITS = [8 * 3600, 13 * 3600, 20 * 3600]  # three ten-minute visits a day, local time
VISIT_SECONDS = 600


def load(name):
    with open(os.path.join(CONFIGS, name + "Cfg.csv"), encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    out = {}
    for r in rows:
        conv = {}
        for k, v in r.items():
            try:
                conv[k] = int(v)
            except ValueError:
                try:
                    conv[k] = float(v)
                except ValueError:
                    conv[k] = v
        out[conv["id"]] = conv
    return out


class Tables:
    def __init__(self):
        self.snack = load("ElemtValue")
        self.box = load("BoxValue")
        self.level = load("LevelValue")
        self.store = load("StoreLevelInfo")
        self.tech = load("TechnologyValue")
        self.buff = load("BuffVaule")
        self.rival = load("CompetitorDef")
        self.reward = list(load("EarningReward").values())
        self.guest = load("GuestVaule")
        self.lottery = load("Lottery")
        self.signin = load("Signin")
        self.unlock = {r["Type"]: r for r in load("UnlockInfo").values()}
        self.task = load("AvatarTaskInfo")
        self.basic = load("BasicDate")[1]
        self.max_normal = max(i for i, r in self.snack.items() if r["QualityType"] == 0)
        self.max_advance = max(i for i, r in self.snack.items() if r["QualityType"] == 1)

    def tech_rate(self, line, level):
        for r in self.tech.values():
            if r["BuffName1"] == line and r["Level"] == level:
                return r["BuffEffect"]
        return 0.0


class Snack:
    __slots__ = ("level", "state")

    def __init__(self, level, state="box"):
        self.level = level
        self.state = state  # box, idle, sell


class Shop:
    def __init__(self, t, ads, seed):
        self.t = t
        self.ads = ads
        self.rng = random.Random(seed)
        b = t.basic
        self.money = float(b["InitialGold"])
        self.total = self.money
        self.diamonds = b["InitialDiamonds"]
        self.exp = 0.0
        self.exp_total = 0.0
        self.plevel = 1
        self.record = 1
        self.super_record = 1
        self.top_count = 0
        self.store = 1
        self.upgrading = False
        self.up_end = 0.0
        self.buy_times = {}
        self.dtier = 0
        self.gtier = 0
        self.buffs = {}
        self.table = []
        self.queue = []
        fields = b["DefaultField"] + sum(max(0, r["SyntheticField"]) for i, r in t.level.items()
                                         if i <= 1) + 2
        self.places = min(15, fields)
        self.table = [None] * self.places
        self.shelf_places = min(10, b["DefaultShelf"] + sum(
            max(0, r["ShelfField"]) for i, r in t.level.items() if i <= 1) + 2)
        self.shelf = []  # normal shelf snacks
        self.super_shelf = []
        self.box_timer = b["GetBoxSpacng"]
        self.cust_timer = 0.0
        self.walking = []  # seconds left to the checkout
        self.link_timer = 0.0
        self.energy = 0
        self.day = 1
        self.day_time = 0.0
        self.daily = 0.0
        self.rival_id = 1
        self.taken = set()
        self.unlocked = set()
        self.signed7 = 0
        self.signed3 = 0
        self.cal_day = None
        self.lottery_left = b["SkipLimit"]
        self.tasks_done = set()
        self.sign_skins = [0] * 5
        self.last_video = -1e9
        self.last_offer = -1e9
        self.speedups = 0
        self.wall = 0.0  # seconds since the first start (day 1, 08:00)
        self.play = 0.0  # seconds spent in the game
        self.freeze = 0.0  # game time stands still (guide, link game, day end)
        self.budget = 0.0
        self.events = []  # (play, wall, kind, value)
        self.samples = []  # (play, wall, record, player level, store level)
        self.first_sale = None
        self.first_link = None
        self.first_upgrade = None
        self.link_games = 0
        self.ads_watched = 0
        self.check_unlocks()

    # -- rules -----------------------------------------------------------------------------

    def log(self, kind, value):
        self.events.append((self.play, self.wall, kind, value))

    def cap(self):
        return self.t.store[self.store]["MaxSnackLv"]

    def min_snack(self):
        if self.store == 1:
            return 1
        return max(1, self.t.store[self.store - 1]["MaxSnackLv"] - 5)

    def earning_rate(self):
        v = 0.2 + sum(self.t.buff[i]["Vaule"] for i in self.buffs
                      if self.t.buff[i]["BuffKind"] == 1)
        return v + self.t.tech_rate(1, self.t.store[self.store]["EarningLv"])

    def speed_buff(self):
        return 0.5 + sum(self.t.buff[i]["Vaule"] for i in self.buffs
                         if self.t.buff[i]["BuffKind"] == 2)

    def discount(self):
        return self.t.tech_rate(2, self.t.store[self.store]["DiscountLv"])

    def charm_rate(self):
        return self.t.store[self.store]["CharmRate"]

    def display(self):
        shown = list(self.shelf)
        if 6 in self.buffs or any(self.t.buff[i]["BuffKind"] == 5 for i in self.buffs):
            shown += self.super_shelf
        return shown

    def earning_speed(self, snacks):
        if not snacks:
            return 0.0
        per = sum(self.t.snack[s.level]["sanckEarning"] for s in snacks) * (
            self.earning_rate() + 1)
        gap = self.t.basic["DefaultCustomerSpeed"] / (
            (self.speed_buff() + 1 + sum(self.t.snack[s.level]["GuestReflash"] for s in snacks))
            * (self.charm_rate() + 1))
        return per / gap

    def offline_speed(self):
        shelves = math.ceil(self.shelf_places / 2)
        n = 2 + 2 * shelves
        best = sorted((s for s in self.table if s), key=lambda s: -s.level)[:n]
        return self.earning_speed(best) * 1.2 * self.t.basic["OfflineRevenue"]

    def add_money(self, v):
        v = math.floor(v)
        self.money += v
        self.total += v

    def spend(self, v):
        v = math.floor(v)
        if self.money >= v:
            self.money -= v
            return True
        return False

    def update_tiers(self):
        r, t, m = self.record, self.top_count, self.min_snack()
        a = r if t >= 9 else r - 1 if t >= 5 else r - 2
        d = max(m, min(a, r), 2)
        if d != self.dtier:
            self.dtier = d
            self.gtier = max(m, min(d - 2, r), 2)

    def check_unlocks(self):
        for ty, row in self.t.unlock.items():
            have = self.plevel if row["Condition"] == 1 else self.record
            if ty not in self.unlocked and have >= row["Value"]:
                self.unlocked.add(ty)
                self.log("unlock", ty)

    def placed(self, s):
        row = self.t.snack[s.level]
        if row["QualityType"] == 1:
            if s.level > self.super_record:
                self.super_record = s.level
                self.log("advance", s.level)
            return
        if s.level == self.t.max_normal:
            self.top_count += 1
            self.update_tiers()
        if s.level > self.record:
            self.record = s.level
            self.add_money(row["SanckReward"])
            self.update_tiers()
            self.log("record", s.level)
            self.check_unlocks()

    def add_exp(self, v):
        self.exp_total += v
        if self.plevel + 1 not in self.t.level:
            return
        need = self.t.level[self.plevel]["exp"]
        total = self.exp + v
        if total < need:
            self.exp = total
            return
        self.plevel += 1
        self.exp = total - need if self.plevel + 1 in self.t.level else need
        self.log("level", self.plevel)
        row = self.t.level[self.plevel]
        self.diamonds += row["DiamondsReward"]
        self.add_money(row["GoldRewards"])
        for _ in range(row["SyntheticField"]):
            if self.places < 15:
                self.places += 1
                self.table.append(None)
        for _ in range(row["ShelfField"]):
            self.shelf_places = min(10, self.shelf_places + 1)
        self.check_unlocks()

    def free_slot(self):
        for i, s in enumerate(self.table):
            if s is None:
                return i
        return None

    def free_count(self):
        return sum(1 for s in self.table if s is None)

    def remove(self, s):
        i = self.table.index(s)
        self.table[i] = None
        if s in self.shelf:
            self.shelf.remove(s)
        if s in self.super_shelf:
            self.super_shelf.remove(s)

    def can_merge(self, a, b):
        if a is b or a.level != b.level:
            return False
        qa = self.t.snack[a.level]["QualityType"]
        if qa != self.t.snack[b.level]["QualityType"]:
            return False
        if qa == 1:
            return a.level < self.t.max_advance
        return a.level < self.t.max_normal and a.level < self.cap()

    def merge(self, drag, target):
        for s in (drag, target):
            if s.state == "box":
                s.state = "idle"
        if self.t.snack[target.level]["QualityType"] == 0:
            self.add_exp(self.t.snack[target.level]["ExpGet"])
        if drag.state == "sell" and target.state != "sell":
            target.state = "sell"
            lst = self.shelf if drag in self.shelf else self.super_shelf
            lst[lst.index(drag)] = target
            drag.state = "idle"
        target.level += 1
        self.remove(drag)
        self.placed(target)

    def add_buff(self, bid, seconds=None):
        row = self.t.buff[bid]
        secs = row["BuffTime"] if seconds is None else seconds
        if bid in self.buffs:
            self.buffs[bid] = min(row["BuffMaxTime"], self.buffs[bid] + secs)
        else:
            self.buffs[bid] = secs

    def give_box(self, count, level=None):
        lv = level or self.t.box[self.record]["GoldBoxReward"]
        self.queue.extend([lv] * count)

    # -- one second of play ------------------------------------------------------------------

    def tick(self, dt):
        self.play += dt
        self.wall += dt
        d = 0.0 if self.freeze > 0 else dt
        self.freeze = max(0.0, self.freeze - dt)
        b = self.t.basic
        # walking customers keep walking on the engine's clock
        done = [w for w in self.walking if w <= dt]
        self.walking = [w - dt for w in self.walking if w > dt]
        for _ in done:
            self.checkout()
        if d > 0:
            self.box_timer -= d
            if self.box_timer <= 0 and self.free_slot() is not None:
                self.box_timer = b["GetBoxSpacng"]
                self.queue.append(max(1, self.t.box[self.record]["PaperBoxReward"]))
            while self.queue and self.free_slot() is not None:
                s = Snack(self.queue.pop(0))
                self.table[self.free_slot()] = s
                self.placed(s)
            shown = self.display()
            if shown:
                factor = sum(self.t.snack[s.level]["GuestReflash"] for s in shown)
                self.cust_timer += (factor + self.speed_buff() + 1) * d * (self.charm_rate() + 1)
                while self.cust_timer >= b["DefaultCustomerSpeed"]:
                    self.cust_timer -= b["DefaultCustomerSpeed"]
                    self.walking.append(WALK_UNITS / self.guest_speed())
            for bid in list(self.buffs):
                self.buffs[bid] -= d
                if self.buffs[bid] <= 0:
                    del self.buffs[bid]
            if 6 not in self.buffs:
                for s in self.super_shelf:
                    s.state = "idle"
                self.super_shelf = []
            self.day_time += d
            if self.day_time >= (120 if self.day == 1 else b["SecondPreDay"]):
                self.day_end()
        if self.freeze == 0 or d == 0:
            self.link_tick(dt)
        self.player(dt)
        if int(self.play) % 30 == 0:
            self.samples.append((self.play, self.wall, self.record, self.plevel, self.store,
                                 self.exp_total))

    def guest_speed(self):
        rows = list(self.t.guest.values())
        r = self.rng.random() * sum(g["RefreshPro"] for g in rows)
        for g in rows:
            if r < g["RefreshPro"]:
                return self.rng.uniform(g["MinSpeed"], g["MaxSpeed"])
            r -= g["RefreshPro"]
        return 1.0

    def checkout(self):
        goods = self.display()
        if not goods:
            return
        total = sum(self.t.snack[s.level]["sanckEarning"] for s in goods)
        m = 2 if any(self.t.snack[s.level]["QualityType"] == 1 for s in goods) and \
            self.rng.random() >= 0.8 else 1
        amount = total * (self.earning_rate() + 1) * m
        self.daily += amount
        self.add_money(amount)
        if self.first_sale is None:
            self.first_sale = self.play
            self.log("sale", amount)

    def link_tick(self, dt):
        if self.freeze > 0:
            return
        self.link_timer += dt
        if self.link_timer < self.t.basic["GameCustomerTime"] or self.record <= 5 or \
                4 in self.buffs:
            return
        if self.first_link is None:
            self.first_link = self.play
            self.log("link", 0)
        self.link_timer = 0
        self.link_games += 1
        self.freeze = 3 + LINK_SOLVE_SECONDS
        if self.rng.random() < LINK_WIN_CHANCE:
            self.energy = 3 if 5 in self.buffs else self.energy + 1
            if self.energy > 2:
                self.add_buff(4)
                self.energy = 0
            pay = sum(self.t.snack[s.level]["sanckEarning"] for s in self.shelf)
            if 5 in self.buffs:
                pay *= self.t.buff[5]["Vaule"]
            for _ in range(self.t.basic["LinkGameRewardTimes"]):
                self.add_money(pay)

    def day_end(self):
        self.day += 1
        self.day_time = 0
        self.freeze = max(self.freeze, DAY_END_SECONDS)
        # the daily paper: earning rewards, the rival, the investment
        group = self.t.reward[3 * self.rival_id - 3: 3 * self.rival_id]
        for r in group:
            if r["id"] not in self.taken and self.total >= r["TotleEarning"] and \
                    self.record >= r["NeedMaxSnackLv"]:
                self.taken.add(r["id"])
                self.queue.append(r["SnackID"])
                self.log("rival-reward", r["SnackID"])
        rival = self.t.rival[self.rival_id]
        if self.rival_id < len(self.t.rival) and all(r["id"] in self.taken for r in group) and \
                self.total >= rival["NextThreshold"]:
            self.total += math.floor(rival["TotleEarning"])
            self.rival_id += 1
            self.log("rival", self.rival_id)
        if self.ads and self.daily > 0:
            self.watch_ad()
            self.add_money(self.daily * self.rng.uniform(0.1, 0.5))
        # the random gift
        four = 4 if self.ads else 1
        if self.ads:
            self.watch_ad()
        if self.rng.uniform(-1, 1) > 0:
            self.add_buff(1, 10 * four)
        else:
            self.give_box(four)
        self.daily = 0

    def watch_ad(self):
        self.ads_watched += 1
        self.budget -= AD_SECONDS * ACTIONS_PER_SECOND

    # -- the model player --------------------------------------------------------------------

    def player(self, dt):
        self.budget = min(4.0, self.budget + ACTIONS_PER_SECOND * dt)
        if self.freeze > 0:
            return
        while self.budget >= 1 and self.act():
            self.budget -= 1

    def act(self):
        snacks = [s for s in self.table if s]
        for s in snacks:
            if s.state == "box":
                s.state = "idle"
                return True
        if self.store_actions():
            return True
        # merge the lowest pair, keeping a shelved snack on its shelf
        by_level = {}
        for s in snacks:
            by_level.setdefault(s.level, []).append(s)
        for lv in sorted(by_level):
            group = by_level[lv]
            if len(group) >= 2 and self.can_merge(group[0], group[1]):
                group.sort(key=lambda s: s.state != "sell")
                self.merge(group[1], group[0])
                return True
        if self.shelve(snacks):
            return True
        if self.buy():
            return True
        return self.trash(snacks)

    def trash(self, snacks):
        """A full table with nothing to merge: the lowest snack goes in the bin, so that boxes
        keep coming."""
        if self.free_count() > 0:
            return False
        spare = [s for s in snacks if s.state != "sell"]
        if not spare:
            return False
        self.remove(min(spare, key=lambda s: s.level))
        return True

    def shelve(self, snacks):
        idle = sorted((s for s in snacks if s.state == "idle" and
                       self.t.snack[s.level]["QualityType"] == 0), key=lambda s: -s.level)
        if idle:
            best = idle[0]
            if len(self.shelf) < self.shelf_places:
                best.state = "sell"
                self.shelf.append(best)
                return True
            worst = min(self.shelf, key=lambda s: s.level)
            if best.level > worst.level:
                worst.state = "idle"
                self.shelf.remove(worst)
                best.state = "sell"
                self.shelf.append(best)
                return True
        advance = [s for s in snacks if s.state == "idle" and
                   self.t.snack[s.level]["QualityType"] == 1]
        if advance:
            if 6 not in self.buffs and self.diamonds >= self.t.buff[6]["BuffPrice"] + 10:
                self.diamonds -= self.t.buff[6]["BuffPrice"]
                self.add_buff(6)
                return True
            if 6 in self.buffs and len(self.super_shelf) < 2:
                s = max(advance, key=lambda s: s.level)
                s.state = "sell"
                self.super_shelf.append(s)
                return True
        return False

    def store_actions(self):
        row = self.t.store[self.store]
        if self.upgrading:
            left = self.up_end - self.wall
            if left <= 0:
                self.upgrading = False
                self.store += 1
                self.log("store", self.store)
                return True
            if self.ads and self.store >= 2 and self.speedups < SPEEDUPS_PER_VISIT:
                self.speedups += 1
                self.watch_ad()
                self.up_end -= 600
                return True
            return False
        if self.can_level_up() and self.money >= row["Cost"]:
            self.money -= math.floor(row["Cost"])
            self.upgrading = True
            self.up_end = self.wall + row["LevelUpTime"]
            if self.first_upgrade is None:
                self.first_upgrade = self.play
            self.log("upgrade", self.store + 1)
            return True
        return False

    def can_level_up(self):
        return self.store < len(self.t.store) and self.record >= self.cap() and \
            1 in self.unlocked

    def price(self, level):
        inc = self.t.basic["increase1"] if level == 1 else self.t.basic["increase2"]
        return self.t.snack[level]["sanckGold"] * (1 + inc) ** self.buy_times.get(level, 0) * (
            1 - self.discount())

    def buy(self):
        if self.free_count() < 2:
            return False
        cap = self.cap()
        at_cap = sum(1 for s in self.table if s and s.level == cap)
        if self.record >= cap and at_cap >= self.shelf_places:
            return False  # every shelf already shows the best snack the store allows
        level = min(self.t.box[self.record]["QuickBuy"], self.gtier)
        price = self.price(level)
        if self.can_level_up() and not self.upgrading:
            cost = self.t.store[self.store]["Cost"]
            rate = max(1e-9, self.earning_speed(self.display()))
            if (cost - self.money) / rate < 600 or self.money - price < 0:
                return False  # the upgrade is near: save for it
        if self.ads and self.money < price and self.free_snack_ready():
            self.last_video = self.wall
            self.watch_ad()
            self.queue.append(self.gtier)
            return True
        if not self.spend(price):
            return False
        self.buy_times[level] = self.buy_times.get(level, 0) + 1
        s = Snack(level)
        self.table[self.free_slot()] = s
        self.placed(s)
        self.offer_after_purchase(s)
        return True

    def free_snack_ready(self):
        return self.gtier > 4 and self.wall - self.last_video > \
            self.t.basic["StoreVideoSpacing"] and self.record - self.min_snack() > 2

    def offer_after_purchase(self, s):
        if not self.ads or s.level < 5:
            return
        spacing = self.play - self.last_offer + (10 if s.level <= 10 else 0)
        if spacing <= self.t.basic["LevelUpSpacing"]:
            return
        self.last_offer = self.play
        self.watch_ad()
        self.remove(s)
        if self.rng.random() >= 0.5 and s.level <= self.cap() - 2 and \
                s.level <= self.t.max_normal - 2:
            self.queue.append(s.level + 2)
        else:
            self.queue.extend([s.level] * 4)

    # -- visits ------------------------------------------------------------------------------

    def arrive(self, away):
        """The player opens the game after `away` seconds."""
        self.speedups = 0
        b = self.t.basic
        if away >= 3600:
            amount = min(away, b["OfflineMax"] * 3600) * self.offline_speed()
            if self.diamonds >= 5:
                self.diamonds -= 5
                amount *= 3
            elif self.ads:
                self.watch_ad()
                amount *= 2
            self.add_money(amount)
        day = int((self.wall + 8 * 3600) // 86400)
        if day != self.cal_day:
            if self.cal_day is not None:
                self.new_day()
            self.cal_day = day

    def new_day(self):
        self.diamonds += self.t.basic["MemberReward"]
        self.lottery_left = self.t.basic["SkipLimit"]
        if self.plevel > 2 and self.signed7 < 7:
            self.signed7 += 1
            self.signin(self.t.signin[self.signed7])
        if self.signed3 < 3:
            self.signed3 += 1
            self.signin(self.t.signin[100 + self.signed3])
        if self.ads and 2 in self.unlocked:
            for _ in range(self.lottery_left):
                self.watch_ad()
                self.spin()
            self.lottery_left = 0
        self.skin_tasks()

    def signin(self, row):
        for ty, v in ((row["type"], row["value"]), (row["type2"], row["value2"])):
            if ty == 0 and v:
                self.add_money(self.offline_speed() * v * 3600)
            elif ty == 1:
                self.diamonds += v
            elif ty == 2 and v:
                self.give_box(v)
            elif ty == 3 and v:
                self.sign_skins[v // 100] += 1

    def spin(self):
        rows = list(self.t.lottery.values())
        r = self.rng.random() * sum(x["probability"] for x in rows)
        for x in rows:
            if r < x["probability"]:
                if x["type"] in (0, 1):
                    self.add_buff(int(x["value"]))
                elif x["type"] == 2:
                    self.give_box(int(x["value"]))
                elif x["type"] == 3:
                    self.diamonds += int(x["value"])
                elif x["type"] == 4:
                    self.add_money(self.offline_speed() * x["value"] * 3600)
                return
            r -= x["probability"]

    def skin_tasks(self):
        for tid, row in self.t.task.items():
            owned = self.store + self.sign_skins[row["Type"]]
            if tid not in self.tasks_done and owned >= row["Count"]:
                self.tasks_done.add(tid)
                if row["RewardType"] == 0:
                    self.add_money(row["Num"])
                else:
                    self.diamonds += int(row["Num"])

    def start(self):
        """A new game: the first guide sequence, then play."""
        b = self.t.basic
        self.cal_day = 0
        s1 = Snack(2)
        self.table[1] = s1
        self.placed(s1)
        s2 = Snack(2)
        self.table[0] = s2
        self.placed(s2)
        self.merge(s1, s2)
        s2.state = "sell"
        self.shelf.append(s2)
        for _ in range(TUTORIAL_SECONDS):
            self.play += 1
            self.wall += 1
            if self.play % 30 == 0:
                self.samples.append((self.play, self.wall, self.record, self.plevel, self.store,
                                     self.exp_total))
        self.checkout()
        self.box_timer = b["GetBoxSpacng"]


def run_first_hour(t, ads, seed=1):
    shop = Shop(t, ads, seed)
    shop.start()
    while shop.play < 3600:
        shop.tick(1.0)
    return shop


def run_days(t, ads, days, seed=2):
    shop = Shop(t, ads, seed)
    shop.start()
    first = True
    for day in range(days):
        for at in VISITS:
            start = day * 86400 + at - 8 * 3600
            if start < shop.wall:
                continue
            away = start - shop.wall
            shop.wall = start
            if not first:
                shop.arrive(away)
            first = False
            end = shop.play + VISIT_SECONDS
            while shop.play < end:
                shop.tick(1.0)
        if shop.store == len(t.store) and shop.record >= t.store[shop.store]["MaxSnackLv"]:
            break
    return shop


# ---------------------------------------------------------------------------------------------
# What the tables promise


TERM_FIELDS = {
    "AvatarInfo": ["name_Keys", "unlock_Keys"], "AvatarTaskInfo": ["Des_keys"],
    "Boosts": ["name_key", "des_key"], "BuffVaule": ["name_keys"], "ElemtValue": ["name_keys"],
    "StoreLevelInfo": ["DesKey"], "TalkInfo": ["text_Keys", "name_Keys"],
    "TechnologyValue": ["Buff_desc", "Buff_name"], "UnlockInfo": ["NameKey"],
    "SkinPhotoInfo": ["textID"],
}


def check_tables(t):
    """The shape and promises of the tables; returns a list of faults."""
    faults = []

    def need(ok, text):
        if not ok:
            faults.append(text)

    snack = t.snack
    # The normal snacks come first, the advance ones after them, numbered without gaps.
    normal, last = t.max_normal, t.max_advance
    need(sorted(snack) == list(range(1, last + 1)), f"snacks are not levels 1 to {last}")
    need(all(snack[i]["QualityType"] == (0 if i <= normal else 1) for i in snack),
         f"snacks 1-{normal} must be normal and {normal + 1}-{last} advance")

    def speed(levels):
        e = sum(snack[i]["sanckEarning"] for i in levels) * 1.2
        return e * (1.5 + sum(snack[i]["GuestReflash"] for i in levels)) / \
            t.basic["DefaultCustomerSpeed"]

    for i in list(range(1, normal)) + list(range(normal + 1, last)):
        need(snack[i + 1]["sanckEarning"] > 2 * snack[i]["sanckEarning"] and
             speed([i + 1]) > speed([i, i]), f"merging two level-{i} snacks does not pay")
    lv = t.level
    need(sorted(lv) == list(range(1, 41)), "player levels are not 1 to 40")
    b = t.basic
    need(b["DefaultField"] + sum(r["SyntheticField"] for r in lv.values()) + 2 == 15,
         "player levels do not bring the table to 15 places")
    need(b["DefaultShelf"] + sum(r["ShelfField"] for r in lv.values()) + 2 == 10,
         "player levels do not bring the normal shelves to 10 places")
    skins = load("AvatarInfo")
    need(sorted(skins) == sorted(k * 100 + i for k in range(5) for i in range(1, 10)),
         "skins are not 5 kinds x 9 themes")
    need({r["BuyType"] for r in skins.values()} == {0, 1, 2}, "skins miss a way of buying")
    need(all(r["SkinID"] in skins for r in lv.values() if r["SkinID"]),
         "a player level unlocks a skin that does not exist")
    for k in range(5):
        need(sum(1 for r in t.task.values() if r["Type"] == k) == 3, f"skin kind {k}: not 3 tasks")
    st = t.store
    need(sorted(st) == list(range(1, 10)), "store levels are not 1 to 9")
    need(all(r["SkinGroupID"] == i for i, r in st.items()), "skin group differs from store level")
    need(all(60 <= st[i]["LevelUpTime"] < 86400 for i in range(1, 9)),
         "a store upgrade is not between a minute and a day")
    need(st[9]["MaxSnackLv"] == normal and all(st[i]["MaxSnackLv"] < st[i + 1]["MaxSnackLv"]
                                           for i in range(1, 9)), "store snack limits")
    need(sorted(t.box) == list(range(1, normal + 1)), "no box row for every normal level")
    need(all(r["PaperBoxReward"] >= 1 for r in t.box.values()), "a free box below level 1")
    need([t.buff[i]["BuffKind"] for i in range(1, 7)] == [1, 2, 3, 2, 4, 5], "buff kinds")
    need(len(t.rival) == 9 and len(t.reward) == 27, "not 9 rivals with 3 rewards each")
    need({r["SnackID"] for r in t.reward} >= set(range(normal + 1, last + 1)),
         "the rivals do not give every advance snack")
    need(len(t.guest) == 6 and len(t.lottery) == 6 and len(load("Boosts")) == 4 and
         len(load("Rank")) == 100 and len(load("SkinPhotoInfo")) == 6 and len(t.unlock) == 3,
         "customer, lottery, boost, rank, photo or unlock rows missing")
    need(sorted(t.signin) == [1, 2, 3, 4, 5, 6, 7, 101, 102, 103], "sign-in days")
    for line in (1, 2):
        need(sorted(r["Level"] for r in t.tech.values() if r["BuffName1"] == line) ==
             list(range(1, 9)), f"technology line {line} is not 8 levels")
    need({r["GroupID"] for r in load("TalkInfo").values()} == set(range(1, 11)),
         "a guide step has no dialogue")
    rank = [r["TotalEarnings"] for r in load("Rank").values()]
    need(rank == sorted(rank, reverse=True), "the ranking is not in descending order")
    with open(os.path.join(ROOT, "assets", "Localization", "Tables.csv"), encoding="utf-8") as f:
        terms = {r["Term"]: r for r in csv.DictReader(f)}
    for table, fields in TERM_FIELDS.items():
        for row in load(table).values():
            for field in fields:
                term = terms.get(row[field])
                need(term is not None and term["English"] and term["Chinese"],
                     f"{table} {row['id']}: term {row[field]!r} has no texts")
    return faults


# ---------------------------------------------------------------------------------------------
# Reporting


def clock(s):
    s = int(s)
    if s < 3600:
        return f"{s // 60}:{s % 60:02d}"
    return f"{s // 3600}h{(s % 3600) // 60:02d}"


def day_of(wall):
    return wall / 86400 + 1


# What each UnlockInfo type opens, for the milestones. Every line of the milestones is built for
# each event, so a lookup must not fail on another kind's value.
UNLOCKED = {1: "store upgrade", 2: "lucky wheel", 3: "time machine"}


def milestones(shop, long_run):
    lines = []
    for play, wall, kind, value in shop.events:
        if kind not in ("record", "level", "store", "upgrade", "link", "sale", "rival",
                        "advance", "unlock"):
            continue
        when = f"day {day_of(wall):5.2f}" if long_run else f"{clock(play):>6}"
        text = {
            "record": f"best snack {value}",
            "level": f"player level {value}",
            "store": f"store level {value}",
            "upgrade": f"store upgrade to {value} begun",
            "link": "link game offered",
            "sale": f"first sale ({value:.0f})",
            "rival": f"rival {value} reached",
            "advance": f"advance snack {value}",
            "unlock": f"{UNLOCKED.get(value, value)} unlocked",
        }[kind]
        lines.append(f"  {when}  {text}")
    return lines


def longest_gap(shop, until):
    times = [0.0] + [p for p, w, k, v in shop.events
                     if k in ("record", "level", "store") and p <= until] + [until]
    gaps = [(b - a, a) for a, b in zip(times, times[1:])]
    return max(gaps)


def store_day(shop, level):
    for p, w, k, v in shop.events:
        if k == "store" and v == level:
            return day_of(w)
    return None


def stalls(shop, days_limit):
    """Longest stretch in days without a new best snack, player level or store level."""
    times = [1.0] + [day_of(w) for p, w, k, v in shop.events if k in ("record", "level", "store")]
    return max(b - a for a, b in zip(times, times[1:])) if len(times) > 1 else days_limit


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--days", type=int, default=60)
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args()
    t = Tables()
    failures = check_tables(t)
    print(f"tables: {len(failures)} faults")

    hour = run_first_hour(t, ads=True)
    hour_na = run_first_hour(t, ads=False)
    print("First hour, continuous play (adverts watched):")
    if not args.quiet:
        print("\n".join(milestones(hour, False)))
    gap, at = longest_gap(hour, 3600)
    gap_na, at_na = longest_gap(hour_na, 3600)
    print(f"  first sale {clock(hour.first_sale)}, link game offered {clock(hour.first_link)}, "
          f"first store upgrade begun {clock(hour.first_upgrade)}")
    print(f"  longest wait for a new best snack, player level or store level: {clock(gap)} "
          f"from {clock(at)} (no adverts: {clock(gap_na)} from {clock(at_na)})")
    if hour.first_sale is None or hour.first_sale > 90:
        failures.append("first sale after 90 s")
    for name, shop in (("adverts", hour), ("no adverts", hour_na)):
        if shop.first_link is None or shop.first_link > 1200:
            failures.append(f"{name}: no link game offered within 20 minutes")
        if shop.first_upgrade is None or shop.first_upgrade > 1200:
            failures.append(f"{name}: no store upgrade begun within 20 minutes")
    if gap >= 600 or gap_na >= 600:
        failures.append("10 minutes without progress in the first hour")

    runs = []
    for ads in (True, False):
        shop = run_days(t, ads, args.days if ads else args.days * 2)
        runs.append(("adverts" if ads else "no adverts", shop))
        label = "adverts watched" if ads else "no adverts"
        print(f"\nThree ten-minute visits a day ({label}):")
        if not args.quiet:
            print("\n".join(l for l in milestones(shop, True)
                            if "store" in l or "rival" in l or "advance" in l))
        last = store_day(shop, len(t.store))
        stall = stalls(shop, args.days)
        levels = ", ".join(f"{lv}: day {store_day(shop, lv):.1f}" for lv in range(2, len(t.store) + 1)
                           if store_day(shop, lv))
        print(f"  store levels {levels}")
        print(f"  player level {shop.plevel}, best snack {shop.record}, "
              f"adverts {shop.ads_watched}, link games {shop.link_games}, "
              f"longest stall {stall:.1f} days")
        if ads:
            if last is None or not 14 <= last <= 35:
                failures.append(f"last store level on day {last}, not within days 14 to 35")
            ads_last = last
        else:
            if last is None:
                failures.append("no adverts: the last store level is never reached")
            elif ads_last and last < ads_last:
                failures.append("no adverts is faster than with adverts")
            if stall > 7:
                failures.append(f"no adverts: {stall:.1f} days without progress")

    if failures:
        print("\nPACING MISSED:\n  " + "\n  ".join(failures))
        return 1
    print("\nall pacing goals met")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the shop's tables and their texts from a handful of design formulas.

The numbers of the game live in assets/Configs/*.csv and the texts in
assets/Localization/Tables.csv. Both are written by this script, so a rebalance is a change of the
constants below followed by `python3 tools/economy/design.py` and a run of simulate.py. The texts of
a further language come from tools/economy/texts-<Language>.csv (see further_languages).
"""

import csv
import glob
import math
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CONFIGS = os.path.join(ROOT, "assets", "Configs")
TEXTS = os.path.join(ROOT, "assets", "Localization", "Tables.csv")

# ---------------------------------------------------------------------------------------------
# Design constants

NORMAL_LEVELS = 30
EARNING_BASE = 5.0  # what a customer pays for a candy
EARNING_GROWTH = 2.5  # a snack earns this many times the one below it
# The store price of a snack is its earnings times a factor that grows from PRICE_LOW at the candy
# to PRICE_HIGH from PRICE_RAMP levels on: cheap first snacks, then prices that follow earnings.
PRICE_LOW = 25.0
PRICE_HIGH = 700.0
PRICE_RAMP = 8
CHARM_BASE = 0.25  # customer pull of a candy on display
CHARM_STEP = 0.006  # extra pull per level
REWARD_SECONDS = 6  # a new best snack pays this many customers' worth of itself

# Store levels: highest snack, upgrade time, and the upgrade's price in seconds of earnings of a
# display of that many snacks all at the level's highest snack.
STORE_MAX_SNACK = [8, 11, 14, 17, 20, 23, 26, 28, 30]
STORE_UPGRADE_TIME = [60, 180, 240, 7200, 14400, 28800, 43200, 61200, 0]
STORE_COST_SECONDS = [40, 150, 350, 70000, 120000, 170000, 160000, 190000, 0]
STORE_COST_SHELVES = [3, 5, 8, 10, 10, 10, 10, 10, 10]
STORE_CHARM = [0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8]

# Technology rows double as the store level's earnings and discount rates (level n applies from
# store level n + 1); bought technology levels are badges only.
TECH_EARNING = [0.05, 0.10, 0.15, 0.20, 0.30, 0.40, 0.50, 0.60]
TECH_DISCOUNT = [0.02, 0.04, 0.06, 0.08, 0.10, 0.12, 0.15, 0.20]
TECH_PRICE_SECONDS = 600  # a badge costs this many seconds of earnings at its store level

# Player levels: experience needed, and which levels widen the table and the shelves.
LEVELS = 40
EXP_BASE = 5.5  # experience to the next level is this times the level squared...
EXP_GROWTH = 1.15  # ...and this much more for each level above EXP_KNEE
EXP_KNEE = 24
EXP_MERGE_GROWTH = 1.16  # merging two level-n snacks pays n times this to the n - 1
TABLE_LEVELS = [1, 3, 5, 7, 9, 11, 13, 16]  # +1 table place each (5 default + 8 + 2 gift = 15)
SHELF_LEVELS = [2, 4, 6, 8, 10, 12, 15]  # +1 shelf place each (1 default + 7 + 2 gift = 10)

BASIC = dict(
    InitialGold=200,
    InitialDiamonds=20,
    DefaultField=5,
    DefaultShelf=1,
    InterstitialAdInterval=60,
    BoxOpenTime=6,
    GetBoxSpacng=10,
    SaleElemt=0.5,
    increase1=0.04,
    increase2=0.07,
    Crit=0.1,
    CritDiamondPrice=12,
    OfflineRevenue=0.1,
    charmMax=5,
    EarningMax=0,
    SkipPrice=10,
    SkipLimit=3,
    EffectiveCharm=1,
    DefaultCustomerSpeed=8,
    CustomerFast=1,
    StoreVideoSpacing=150,
    LevelUpSpacing=90,
    CharmPrice=10,
    OfflineMax=8,
    MemberReward=10,
    GameCustomerTime=180,
    LinkGameDuration=30,
    LinkGameRewardTimes=5,
    SecondPreDay=300,
)

SNACKS = [
    ("candy", "Candy", "糖果"),
    ("cookie", "Cookie", "曲奇"),
    ("lollipop", "Lollipop", "棒棒糖"),
    ("popcorn", "Popcorn", "爆米花"),
    ("donut", "Donut", "甜甜圈"),
    ("ice-pop", "Ice Pop", "冰棍"),
    ("crisps", "Crisps", "薯片"),
    ("cupcake", "Cupcake", "纸杯蛋糕"),
    ("pretzel", "Pretzel", "椒盐卷饼"),
    ("ice-cream", "Ice Cream", "冰淇淋"),
    ("bubble-tea", "Bubble Tea", "珍珠奶茶"),
    ("pudding", "Pudding", "布丁"),
    ("chocolate", "Chocolate", "巧克力"),
    ("macarons", "Macarons", "马卡龙"),
    ("rice-ball", "Rice Ball", "饭团"),
    ("cake", "Cake", "蛋糕"),
    ("waffle", "Waffle", "华夫饼"),
    ("churros", "Churros", "吉事果"),
    ("pancakes", "Pancakes", "松饼"),
    ("gummy-bears", "Gummy Bears", "小熊软糖"),
    ("cotton-candy", "Cotton Candy", "棉花糖"),
    ("cream-puff", "Cream Puff", "泡芙"),
    ("fruit-tart", "Fruit Tart", "水果挞"),
    ("sundae", "Sundae", "圣代"),
    ("roll-cake", "Roll Cake", "蛋糕卷"),
    ("mochi", "Mochi", "麻薯"),
    ("parfait", "Parfait", "芭菲"),
    ("croissant", "Croissant", "可颂"),
    ("gingerbread-house", "Gingerbread House", "姜饼屋"),
    ("wedding-cake", "Wedding Cake", "婚礼蛋糕"),
    # advance snacks, won from rival shops; each earns like the normal snack it is paired with
    ("golden-egg-tart", "Golden Egg Tart", "黄金蛋挞"),
    ("rainbow-jelly", "Rainbow Jelly", "彩虹果冻"),
    ("star-cookie-jar", "Star Cookie Jar", "星星饼干罐"),
    ("royal-chocolate-box", "Royal Chocolate Box", "皇家巧克力礼盒"),
    ("dragon-fruit-bowl", "Dragon Fruit Bowl", "火龙果碗"),
    ("crown-cupcake", "Crown Cupcake", "皇冠纸杯蛋糕"),
]
ADVANCE_LIKE = [16, 19, 22, 25, 28, 31]  # normal level whose earnings x1 each advance snack matches
ADVANCE_CHARM = 0.5

THEMES = [
    ("sunny", "Sunny", "晴天"),
    ("mint", "Mint", "薄荷"),
    ("berry", "Berry", "莓果"),
    ("ocean", "Ocean", "海洋"),
    ("candy-stripe", "Candy Stripe", "糖果条纹"),
    ("forest", "Forest", "森林"),
    ("golden", "Golden", "金色"),
    ("sakura", "Sakura", "樱花"),
    ("night", "Night", "夜晚"),
]
KINDS = [
    ("Shelf", "Shelf", "货架"),
    ("Table", "Table", "桌子"),
    ("Floor", "Floor", "地板"),
    ("Carpet", "Carpet", "地毯"),
    ("Item", "Ornament", "摆件"),
]
SIGNIN_SKINS = {302: "7", 402: "3"}  # skins that come from the sign-in ladders (7-day, 3-day)

BUFFS = [
    # id, kind, value, time, max time, diamond price, English, Chinese
    (1, 1, 1.0, 300, 1800, 30, "Golden Hour", "黄金时刻"),
    (2, 2, 2.0, 300, 1800, 10, "Charm", "魅力四射"),
    (3, 3, 0.0, 300, 1800, 15, "Auto-Merge", "自动合成"),
    (4, 2, 3.0, 60, 120, 0, "Rush Hour", "客流高峰"),
    (5, 4, 2.0, 600, 1800, 0, "Heart", "爱心加倍"),
    (6, 5, 0.0, 1800, 7200, 20, "Super Shelf", "超级货架"),
]

RIVALS = [
    ("Pip's Pantry", "小皮食品铺"),
    ("Maple Corner", "枫叶街角店"),
    ("Sugar Lane", "砂糖小巷"),
    ("Puddle Bakery", "水洼面包房"),
    ("Cocoa Castle", "可可城堡"),
    ("Honey Harbor", "蜂蜜港湾"),
    ("Starlight Sweets", "星光甜品"),
    ("Velvet Spoon", "丝绒汤匙"),
    ("Grand Gourmet", "美味大宅"),
]
RIVAL_ADVANCE = [0, 31, 31, 32, 33, 33, 34, 35, 36]  # third reward of each rival (0: a normal snack)

GUESTS = [
    # id, name, unlock level, weight, min speed, max speed (world units a second; 1 unit = 100 px)
    (1, "bear", 1, 0.24, 1.6, 2.0),
    (2, "bunny", 1, 0.20, 2.4, 3.0),
    (3, "cat", 1, 0.18, 2.2, 2.8),
    (4, "duck", 1, 0.16, 2.0, 2.6),
    (5, "panda", 1, 0.12, 1.5, 1.9),
    (6, "fox", 1, 0.10, 2.6, 3.2),
]

LOTTERY = [
    # id, type, value, weight, label
    (1, 0, 1, 0.20, "EarningsBuff"),
    (2, 1, 5, 0.15, "HeartBuff"),
    (3, 2, 3, 0.20, "Box3"),
    (4, 3, 10, 0.15, "Diamond10"),
    (5, 4, 2, 0.20, "Coins2h"),
    (6, 1, 6, 0.10, "SuperShelfBuff"),
]

BOOSTS = [
    (1, 2, 20, "Coffee Break", "咖啡时间"),
    (2, 4, 35, "Lazy Afternoon", "悠闲午后"),
    (3, 8, 60, "Good Night's Sleep", "美美一觉"),
    (4, 24, 150, "Weekend Away", "周末出游"),
]

# Sign-in: (type, value, type2, value2); types 0 hours of earnings, 1 diamonds, 2 boxes, 3 skin.
SIGNIN_7 = [(1, 20, 0, 0), (2, 3, 0, 0), (0, 1, 0, 0), (1, 30, 0, 0), (2, 5, 0, 0), (0, 2, 0, 0),
            (1, 50, 3, 302)]
SIGNIN_3 = [(1, 15, 0, 0), (2, 4, 0, 0), (3, 402, 0, 0)]

UNLOCKS = [
    # id, type, condition (1 player level, 2 best snack), value, icon, English, Chinese
    (1, 1, 2, STORE_MAX_SNACK[0], "Sprites/Icons/icon-upgrade", "Store Upgrade", "店铺升级"),
    (2, 2, 1, 4, "Sprites/Icons/icon-lottery", "Lucky Wheel", "幸运转盘"),
    (3, 3, 1, 6, "Sprites/Icons/icon-time-machine", "Time Machine", "时光机"),
]

# ---------------------------------------------------------------------------------------------
# Helpers


def nice(x):
    """Rounds to two significant figures (three above 1000), so prices read well."""
    if x <= 0:
        return 0
    digits = 3 if x >= 1000 else 2
    p = 10 ** (int(math.floor(math.log10(x))) - digits + 1)
    return int(round(x / p) * p)


def earning(level):
    return nice(EARNING_BASE * EARNING_GROWTH ** (level - 1))


def price_factor(level):
    f = min(1.0, (level - 1) / (PRICE_RAMP - 1))
    return PRICE_LOW + (PRICE_HIGH - PRICE_LOW) * f


def charm(level):
    return round(CHARM_BASE + CHARM_STEP * (level - 1), 3)


def earning_speed(snacks, store_level, buffs=0.0):
    """Money a second of a display (list of (earning, charm)), everyone being VIP."""
    if not snacks:
        return 0.0
    e = 0.2 + (TECH_EARNING[store_level - 2] if store_level >= 2 else 0.0)
    per_customer = sum(s[0] for s in snacks) * (1 + e + buffs)
    gap = BASIC["DefaultCustomerSpeed"] / (
        (1.5 + sum(s[1] for s in snacks)) * (1 + STORE_CHARM[store_level - 1]))
    return per_customer / gap


def level_snack(level):
    """The best snack a player usually has on reaching a player level (from the simulation)."""
    return min(NORMAL_LEVELS, max(2, round(3 + 0.68 * level)))


def level_exp(level):
    """Experience from a level to the next: square growth while the table and shelves widen,
    then a steady climb."""
    return nice(EXP_BASE * level * level * EXP_GROWTH ** max(0, level - EXP_KNEE))


def fmt(v):
    if isinstance(v, float):
        if v == int(v):
            return str(int(v))
        return repr(round(v, 4))
    if isinstance(v, (list, tuple)):
        return ";".join(str(x) for x in v)
    return "" if v is None else str(v)


class Texts:
    def __init__(self):
        self.rows = []
        self.seen = set()

    def add(self, term, english, chinese):
        if term in self.seen:
            raise ValueError("term defined twice: " + term)
        self.seen.add(term)
        self.rows.append((term, english, chinese))
        return term


def write_table(name, header, rows):
    path = os.path.join(CONFIGS, name + "Cfg.csv")
    with open(path, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(header)
        for r in rows:
            if len(r) != len(header):
                raise ValueError(f"{name}: row {r[0]} has {len(r)} cells, header {len(header)}")
            w.writerow([fmt(v) for v in r])


# ---------------------------------------------------------------------------------------------
# Tables


def store_cost(level):
    """Money to upgrade from this store level to the next."""
    if level >= len(STORE_MAX_SNACK):
        return 0
    top = STORE_MAX_SNACK[level - 1]
    display = [(earning(top), charm(top))] * STORE_COST_SHELVES[level - 1]
    return nice(STORE_COST_SECONDS[level - 1] * earning_speed(display, level))


def build(t):
    tables = {}

    # Snacks
    rows = []
    for i, (key, en, zh) in enumerate(SNACKS):
        lv = i + 1
        term = t.add(f"Elements/Name{lv}", en, zh)
        if lv <= NORMAL_LEVELS:
            e = earning(lv)
            c = charm(lv)
            gold = nice(e * price_factor(lv))
            diamonds = int(round(4 + 1.5 * lv))
            reward = nice(e * REWARD_SECONDS) if lv > 1 else 0
            exp = nice(lv * EXP_MERGE_GROWTH ** (lv - 1))
            quality = 0
            second = 0.0
        else:
            like = ADVANCE_LIKE[lv - NORMAL_LEVELS - 1]
            e = earning(like)
            c = ADVANCE_CHARM
            gold = 0
            diamonds = 0
            reward = 0
            exp = 0
            quality = 1
            second = round(earning_speed([(e, c)], 1), 1)
        rows.append([lv, en, quality, f"snack-{key}", f"snack-{key}-shadow", gold, diamonds, e, c,
                     reward, exp, round(lv / NORMAL_LEVELS if quality == 0 else 1.0, 3),
                     round(min(1.0, c / ADVANCE_CHARM), 3), second, term])
    tables["ElemtValue"] = (["id", "SanckName", "QualityType", "IconName", "ShadowName",
                             "sanckGold", "sanckDemond", "sanckEarning", "GuestReflash",
                             "SanckReward", "ExpGet", "EarningUp", "CharmUp", "SecondEarning",
                             "name_keys"], rows)

    # Boxes: free box, gift box and quick buy by best snack level
    rows = []
    paper = 1
    for r in range(1, NORMAL_LEVELS + 1):
        gap = 3 if r <= 4 else 4 if r <= 6 else 6 if r <= 14 else 7 if r <= 22 else 8
        paper = max(paper, r - gap)  # never lower for a better record
        gift = max(1, r - 3)
        quick = max(1, r - 4)
        rows.append([r, paper, gift, quick])
    tables["BoxValue"] = (["id", "PaperBoxReward", "GoldBoxReward", "QuickBuy"], rows)

    # Skins, unlocked by player levels in theme order (sign-in skins excepted)
    skin_rows = []
    unlock_order = []
    for theme in range(2, 10):
        for kind in range(5):
            uid = kind * 100 + theme
            if uid not in SIGNIN_SKINS:
                unlock_order.append(uid)
    level_skin = {lv: uid for lv, uid in zip(range(2, LEVELS + 1), unlock_order)}
    skin_level = {uid: lv for lv, uid in level_skin.items()}

    # Player levels
    rows = []
    for lv in range(1, LEVELS + 1):
        exp = level_exp(lv) if lv < LEVELS else level_exp(lv)
        diamonds = 0 if lv == 1 else (10 + 2 * (lv // 5)) if lv % 2 == 0 else 5
        gold = 0 if lv == 1 else nice(earning(level_snack(lv)) * 10)
        rows.append([lv, float(exp), diamonds, gold, 1 if lv in TABLE_LEVELS else 0,
                     1 if lv in SHELF_LEVELS else 0, level_skin.get(lv, 0)])
    tables["LevelValue"] = (["id", "exp", "DiamondsReward", "GoldRewards", "SyntheticField",
                             "ShelfField", "SkinID"], rows)

    for idx, (kname, ken, kzh) in enumerate(KINDS):
        for theme in range(1, 10):
            uid = idx * 100 + theme
            tkey, ten, tzh = THEMES[theme - 1]
            name = t.add(f"Avatar/Name{uid}", f"{ten} {ken}", f"{tzh}{kzh}")
            if theme == 1:
                hint = t.add(f"Avatar/Unlock{uid}", "Your shop's first look.", "开店时的样子。")
            elif uid in SIGNIN_SKINS:
                days = SIGNIN_SKINS[uid]
                hint = t.add(f"Avatar/Unlock{uid}", f"A gift of the {days}-day sign-in.",
                             f"{days}日签到礼物。")
            else:
                plv = skin_level[uid]
                hint = t.add(f"Avatar/Unlock{uid}",
                             f"Opens at player Lv.{plv}; free at store Lv.{theme}.",
                             f"玩家{plv}级解锁；店铺{theme}级时获得。")
            state = 2 if theme == 1 else 0
            buy = (idx + theme) % 3  # gold, diamonds and videos spread over kinds and themes
            if theme == 1:
                price = 0
            elif buy == 0:
                price = float(nice(store_cost(max(1, theme - 1)) * 0.25))
            elif buy == 1:
                price = float(20 + 10 * theme)
            else:
                price = 1.0
            skin_rows.append([uid, idx, f"{ten} {ken}", state, buy, price, f"{kname}_{theme}",
                              f"{kname}_{theme}", name, hint])
    tables["AvatarInfo"] = (["id", "Type", "Name", "State", "BuyType", "Price", "Icon", "Model",
                             "name_Keys", "unlock_Keys"], skin_rows)

    rows = []
    tid = 1
    for idx, (kname, ken, kzh) in enumerate(KINDS):
        for count, diamonds in ((3, 20), (6, 40), (9, 80)):
            term = f"AvatarTask/Des{tid}"
            t.add(term, f"Own {{count}} {ken.lower()} looks", f"拥有{{count}}个{kzh}外观")
            rows.append([tid, idx, count, 1, float(diamonds), f"Own {count} {ken.lower()} looks",
                         term])
            tid += 1
    tables["AvatarTaskInfo"] = (["id", "Type", "Count", "RewardType", "Num", "Des", "Des_keys"],
                                rows)

    photo_themes = [1, 2, 4, 6, 8, 9]
    captions = [
        ("Opening day, and the sun came too.", "开张那天，阳光也来捧场。"),
        ("Fresh mint and fresh ideas.", "清新的薄荷，清新的点子。"),
        ("The sea breeze smells of waffles.", "海风里飘着华夫饼的香味。"),
        ("A quiet morning in the forest shop.", "森林小店安静的早晨。"),
        ("Petals fell on the cream puffs.", "花瓣落在了泡芙上。"),
        ("The lanterns are lit. Still open!", "灯笼亮了，我们还在营业！"),
    ]
    rows = []
    for n, theme in enumerate(photo_themes, start=1):
        term = t.add(f"Photo/Caption{n}", *captions[n - 1])
        rows.append([n, [k * 100 + theme for k in range(5)], term, f"No.{n}",
                     f"Sprites/Photo/photo-{n}"])
    tables["SkinPhotoInfo"] = (["id", "skins", "textID", "name", "spritePath"], rows)

    # Store levels and technology
    rows = []
    for lv in range(1, len(STORE_MAX_SNACK) + 1):
        tkey, ten, tzh = THEMES[lv - 1]
        top = STORE_MAX_SNACK[lv - 1]
        snack_en, snack_zh = SNACKS[top - 1][1], SNACKS[top - 1][2]
        if lv == len(STORE_MAX_SNACK):
            en = f"The {ten.lower()} look: lanterns on, and every snack up to the {snack_en}."
            zh = f"{tzh}主题：点亮灯笼，所有零食直到{snack_zh}都能卖。"
        else:
            en = f"The {ten.lower()} look. Snacks up to the {snack_en} (Lv.{top})."
            zh = f"{tzh}主题。零食最高到{snack_zh}（{top}级）。"
        des = t.add(f"Store/Des{lv}", en, zh)
        broadcast = min(STORE_UPGRADE_TIME[lv - 1] // 2, 1800)
        rows.append([lv, top, STORE_UPGRADE_TIME[lv - 1], broadcast, float(store_cost(lv)),
                     lv - 1, STORE_CHARM[lv - 1], lv - 1, lv, f"Sprites/Avatar/Shelf_{lv}", des])
    tables["StoreLevelInfo"] = (["id", "MaxSnackLv", "LevelUpTime", "BroadcastTime", "Cost",
                                 "EarningLv", "CharmRate", "DiscountLv", "SkinGroupID", "Preview",
                                 "DesKey"], rows)

    roman = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]
    rows = []
    rid = 1
    for line, rates, key, en, zh in (
            (1, TECH_EARNING, "earnings", "Busy Till Badge", "收银徽章"),
            (2, TECH_DISCOUNT, "discount", "Fair Price Badge", "实惠徽章")):
        for n in range(1, 9):
            store_lv = min(n + 1, len(STORE_MAX_SNACK))
            top = STORE_MAX_SNACK[store_lv - 1]
            price = nice(TECH_PRICE_SECONDS * earning_speed([(earning(top), charm(top))] * 3,
                                                            store_lv))
            name = t.add(f"Technology/Name{line}_{n}", f"{en} {roman[n - 1]}",
                         f"{zh} {roman[n - 1]}")
            if line == 1:
                d_en = f"Rank {roman[n - 1]} of the till badge: a keepsake of busy days."
                d_zh = f"收银徽章第{roman[n - 1]}级：忙碌日子的纪念。"
            else:
                d_en = f"Rank {roman[n - 1]} of the fair price badge: a keepsake of happy regulars."
                d_zh = f"实惠徽章第{roman[n - 1]}级：熟客笑脸的纪念。"
            desc = t.add(f"Technology/Des{line}_{n}", d_en, d_zh)
            rows.append([rid, n, line, rates[n - 1], float(price), "tag", roman[n - 1],
                         f"tech-{key}-{n}", d_en, f"{en} {roman[n - 1]}", desc, name])
            rid += 1
    tables["TechnologyValue"] = (["id", "Level", "BuffName1", "BuffEffect", "BuffPrice",
                                  "BackgroundID", "TagName", "Icon", "Buffdesc", "Name",
                                  "Buff_desc", "Buff_name"], rows)

    # Buffs
    rows = []
    for bid, kind, value, time, maxt, price, en, zh in BUFFS:
        term = t.add(f"Buff/Name{bid}", en, zh)
        rows.append([bid, en, kind, value, time, maxt, price, term])
    tables["BuffVaule"] = (["id", "BuffName", "BuffKind", "Vaule", "BuffTime", "BuffMaxTime",
                            "BuffPrice", "name_keys"], rows)

    # Rival shops and their earning rewards, measured against the store upgrades' prices
    cum = []
    total = 0.0
    for lv in range(1, len(STORE_MAX_SNACK)):
        total += store_cost(lv)
        cum.append(total)
    cum.append(cum[-1] * 3)
    rival_rows = []
    reward_rows = []
    for k in range(1, len(RIVALS) + 1):
        en, zh = RIVALS[k - 1]
        t.add(f"Competitor/Name{k}", en, zh)
        top = STORE_MAX_SNACK[k - 1]
        base = cum[k - 1]
        plan = [
            (0.15 * base, max(3, top - 3), max(2, top - 5)),
            (0.45 * base, top - 1, max(3, top - 3)),
            (0.9 * base, top, RIVAL_ADVANCE[k - 1] or max(4, top - 2)),
        ]
        for j, (need, lv, snack) in enumerate(plan):
            reward_rows.append([3 * (k - 1) + j + 1, float(nice(need)), lv, snack])
        snack_top = top
        rival_rows.append([k, float(nice(base * 0.8)), float(nice(base * 1.1)), en, k, snack_top,
                           round(earning_speed([(earning(snack_top), charm(snack_top))] * 6,
                                               k), 1)])
    tables["CompetitorDef"] = (["id", "TotleEarning", "NextThreshold", "Name", "ShopLevel",
                                "MaxSnackLevel", "EarningPreSecond"], rival_rows)
    tables["EarningReward"] = (["id", "TotleEarning", "NeedMaxSnackLv", "SnackID"], reward_rows)

    # Customers
    rows = []
    for gid, name, unlock, weight, lo, hi in GUESTS:
        t.add(f"Guest/Name{gid}", name.capitalize(), {"bear": "小熊", "bunny": "小兔",
                                                       "cat": "小猫", "duck": "小鸭",
                                                       "panda": "熊猫", "fox": "狐狸"}[name])
        rows.append([gid, name, unlock, weight, lo, hi])
    tables["GuestVaule"] = (["id", "name", "UnlockLV", "RefreshPro", "MinSpeed", "MaxSpeed"], rows)

    tables["Lottery"] = (["id", "type", "value", "probability", "des"],
                         [[i, ty, float(v), p, d] for i, ty, v, p, d in LOTTERY])

    rows = []
    for bid, hour, diamonds, en, zh in BOOSTS:
        name = t.add(f"Boosts/Name{bid}", en, zh)
        des = t.add(f"Boosts/Des{bid}", f"Collect {hour} hours of earnings right now.",
                    f"立即获得{hour}小时的收入。")
        rows.append([bid, float(hour), diamonds, en, f"Collect {hour} hours of earnings right now.",
                     name, des])
    tables["Boosts"] = (["id", "hour", "diamond", "name", "des", "name_key", "des_key"], rows)

    # Ranking: 100 shops from far ahead of a finished game down to a first afternoon
    rng = random.Random(7)
    top_money = cum[-1] * 20
    low_money = 2000.0
    rows = []
    for i in range(100):
        f = i / 99
        money = math.exp(math.log(top_money) * (1 - f) + math.log(low_money) * f)
        money *= 1 + 0.08 * (rng.random() - 0.5)
        rows.append([i + 1, rng.randrange(10_000_000, 99_999_999), float(nice(money))])
    rows.sort(key=lambda r: -r[2])
    tables["Rank"] = (["id", "PlayID", "TotalEarnings"], rows)

    rows = [[i + 1, *r] for i, r in enumerate(SIGNIN_7)]
    rows += [[101 + i, *r] for i, r in enumerate(SIGNIN_3)]
    tables["Signin"] = (["id", "type", "value", "type2", "value2"], rows)

    rows = []
    for uid, ty, cond, value, icon, en, zh in UNLOCKS:
        term = t.add(f"Unlock/Name{ty}", en, zh)
        rows.append([uid, ty, cond, value, icon, term])
    tables["UnlockInfo"] = (["id", "Type", "Condition", "Value", "AnimSprite", "NameKey"], rows)

    tables["TalkInfo"] = talk_rows(t)

    b = dict(BASIC)
    tables["BasicDate"] = (["id"] + list(b.keys()), [[1] + [v for v in b.values()]])
    return tables


OWNER = ("Hazel", "榛子", "portrait-owner", 0)
HELPER = ("Pip", "小皮", "portrait-helper", 1)

# Dialogue groups: group n + 1 belongs to guide step n (StartGuide 0 ... DailyPaperGuide 9).
TALKS = {
    1: [
        (OWNER, "Pip, look! The keys to our very own snack shop.", "小皮，快看！这是我们自己小吃店的钥匙。"),
        (HELPER, "It's tiny... and the shelves are empty.", "店好小……货架还空空的。"),
        (OWNER, "Every big shop started small. We'll fill it one snack at a time.",
         "大店都是从小店开始的。我们一个一个把它摆满。"),
        (HELPER, "Then let's open our first box together!", "那我们一起打开第一个箱子吧！"),
        (OWNER, "Two snacks of a kind make a better one. The best go on the shelves.",
         "两个一样的零食能合成更好的零食，最好的摆上货架。"),
        (HELPER, "And our first customer pays at the counter. I'll ring the bell!",
         "第一位客人会在柜台付钱。我来摇铃！"),
    ],
    2: [
        (HELPER, "The lucky wheel is open! Let's give it a spin.", "幸运转盘开放啦！我们转一下吧。"),
        (OWNER, "Every spin brings a little gift for the shop.", "每转一次，都有一份小礼物。"),
    ],
    3: [
        (OWNER, "The time machine is ready. Diamonds buy hours of earnings, right now.",
         "时光机准备好了。用钻石立刻换来几个小时的收入。"),
    ],
    4: [
        (HELPER, "Here's the ranking of shops in town. Where are we?", "这是镇上小店的排行榜。我们在哪儿？"),
        (OWNER, "Not at the top yet. Give us time!", "还没到第一，慢慢来！"),
    ],
    5: [
        (HELPER, "A gift bubble! Tap it to see what's inside.", "礼物泡泡！点一下看看里面有什么。"),
    ],
    6: [
        (OWNER, "Short of money? Charm brings customers in faster for a while.",
         "钱不够？魅力能让客人在一段时间里来得更快。"),
    ],
    7: [
        (HELPER, "This customer wants something special!", "这位客人想要特别的零食！"),
        (OWNER, "Pair the snacks on the board before they reach the counter.",
         "在客人走到柜台前，把盘子上的零食配对消除。"),
    ],
    8: [
        (OWNER, "We can upgrade the store! Bigger snacks and a brand-new look.",
         "我们可以升级店铺了！更高级的零食，全新的样子。"),
        (HELPER, "It takes a little while. The builders work even when we're away.",
         "要等一会儿。我们不在的时候，工人也在干活。"),
    ],
    9: [
        (HELPER, "A rare snack! It only shines on the super shelf.", "稀有零食！它只在超级货架上发光。"),
        (OWNER, "Switch the super shelf on, and customers pay more for it.",
         "打开超级货架，客人会为它多付钱。"),
    ],
    10: [
        (OWNER, "The daily paper is out. Let's compare us with the shop across the street.",
         "今天的报纸来了。看看我们和对面的店比怎么样。"),
        (HELPER, "Take the rewards. When we've earned enough, we beat them!",
         "领取奖励吧。赚够了钱，我们就能超过他们！"),
    ],
}


def talk_rows(t):
    rows = []
    t.add("Talk/NameOwner", OWNER[0], OWNER[1])
    t.add("Talk/NameHelper", HELPER[0], HELPER[1])
    lid = 1
    for group, lines in TALKS.items():
        for n, (who, en, zh) in enumerate(lines, start=1):
            term = t.add(f"Talk/Line{group}_{n}", en, zh)
            name_term = "Talk/NameOwner" if who is OWNER else "Talk/NameHelper"
            rows.append([lid, group, who[0], who[2], who[3], en, term, name_term])
            lid += 1
    return (["id", "GroupID", "Name", "Head", "Pos", "Text", "text_Keys", "name_Keys"], rows)


def further_languages(terms):
    """Languages beyond English and Chinese: each tools/economy/texts-<Language>.csv holds rows
    `Term,<Language>` for terms written here. A term it leaves out shows its English text."""
    found = []
    for path in sorted(glob.glob(os.path.join(os.path.dirname(__file__), "texts-*.csv"))):
        with open(path, newline="", encoding="utf-8") as f:
            rows = list(csv.reader(f))
        if not rows or len(rows[0]) != 2 or rows[0][0] != "Term":
            raise ValueError(f"{path}: the header must be Term,<Language>")
        texts = {}
        for row in rows[1:]:
            if len(row) != 2 or row[0] not in terms:
                raise ValueError(f"{path}: no such term or not two cells: {row}")
            texts[row[0]] = row[1]
        found.append((rows[0][1], texts))
    return found


def main():
    os.makedirs(CONFIGS, exist_ok=True)
    os.makedirs(os.path.dirname(TEXTS), exist_ok=True)
    t = Texts()
    tables = build(t)
    for name, (header, rows) in tables.items():
        write_table(name, header, rows)
    further = further_languages(t.seen)
    with open(TEXTS, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["Term", "English", "Chinese"] + [language for language, _ in further])
        for row in t.rows:
            w.writerow(list(row) + [texts.get(row[0], "") for _, texts in further])
    print(f"wrote {len(tables)} tables and {len(t.rows)} terms")


if __name__ == "__main__":
    main()

#pragma once

#include "engine/core/EnumNames.h"

// Every monster, one range for each set; special event cards are negative. These are keys, never shown: the names that
// players read are in assets/content/monsters.json. Save files hold these values: append only.

NAMED_ENUM(EMonsterType, START_RAZAVE = -3000, START_ZEDEDEVOZU = -2000, START_RUDUVEV = -1000, EarlyPlayer = -1, None,
           PiggyA, PiggyB, PiggyC, PiggyD, FoxA, FoxB, FoxC, FoxD, GolemA, GolemB, GolemC, GolemD, TreeA, TreeB, TreeC,
           TreeD, StarfishA, StarfishB, StarfishC, StarfishD, ShellyA, ShellyB, ShellyC, ShellyD, BugA, BugB, BugC,
           BugD, BatA, BatB, BatC, BatD, Skull, Beetle, Bear, Jellyfish, Wisp, MummyMan, FlowerA, FlowerB, FlowerC,
           FlowerD, WeirdBirdA, FireSpirit, Cherub, Mosquito, HydraA, HydraB, HydraC, HydraD, DragonFire, DragonEarth,
           DragonWater, DragonThunder, Turtle, FireWolfA, FireWolfB, FireWolfC, FireWolfD, FishA, FishB, FishC, FishD,
           HalloweenA, HalloweenB, HalloweenC, HalloweenD, RobotA, RobotB, RobotC, RobotD, LobsterA, LobsterB, LobsterC,
           LobsterD, FireBirdA, FireBirdB, FireBirdC, SerpentA, SerpentB, SerpentC, CloudA, CloudB, CloudC, EmeraldA,
           EmeraldB, EmeraldC, CrystalBeast, ElecDragon, CrabA, CrabB, FireUmbrellaDragon, LanternBeast, SeedBugA,
           SeedBugB, SeedBugC, NinjaBirdA, NinjaBirdB, NinjaBirdC, NinjaBirdD, NinjaCrowC, NinjaCrowD, MuffinTreeA,
           MuffinTreeB, MuffinTreeC, SharkFishA, SharkFishB, SharkFishC, FireGeckoA, FireGeckoB, EarthDino, SlimeA,
           SlimeB, SlimeC, SlimeD, SeahorseA, SeahorseB, SeahorseC, SeahorseD, FireChickenA, FireChickenB, MAX,
           Alpha = 1000, Beta, Gamma, Ronin, Bumblebee, Orca, Garuda, Viper, Blitz, Cylops, Kabuto, Minotaur, Spectre,
           Wolf, Bolt, Hawk, Cyber, Space, Hangar, Arena, UndergroundDark, UndergroundLight, RoninBoss, OrcaBoss,
           GarudaBoss, ViperBoss, Max, Shockwave, Tremor, Rhino, RoninArt, GarudaArt, MaxArt, MinotaurArt, WolfArt,
           SkullArt, OrcaAlt, GarudaAlt, ViperAlt, KabutoAlt, Neon, Pulse, Raptor, AncientHammer, ArcMissile, Axe,
           BarrageMissle, BarrelHammer, CombatChip, BoxingGlove, ChainGun, ChillMissile, ColdShoulder, CrescentClaw,
           CrescentMachete, CrimsonWheel, CryoBlaster, Drill, DualMissile, ElecBroadsword, ElectricChainsaw,
           ElectricSpike, EnergyShield, FanBlade, FeatherBlade, FireAxe, FireBroadsword, FireKatana, FireRocket,
           FireShield, FireTwinAxe, Flamethrower, FreezeBomb, GigaBlade, GigaCannon, GreatCleaver, HeatKnife,
           HeatMissile, IceBroadsword, IceMortar, IcePike, IceSpinner, IceTwinSpear, InfernoBoost, IronBall, JetBurner,
           Katana, KnightShield, KnightSword, LightBlade, LionShield, MagneticCoil, MaulerMace, MegavoltBeam,
           MiniMissile, MissileCannon, MoonlightBlade, MorningStar, Mortar, PulseCannon, RailCannon, Ravager,
           RocketMissile, RollerSpike, ShurikenBlade, SonicBlaster, SpikeBall, SpikedWarhammer, Sword, ThorHammer,
           Thunderblade, ThunderTwinBlade, WingBooster, MAX_RUDUVEV, Archer = 2000, ArmoredSlime, AxeWarrior, Basilisk,
           Blacksmith, CatMage, CatPirate1, CatThief, Cook, DarkKnight, Dragon, DragonKnight, EldritchCreature, Farmer,
           Fencer, Florist, GoblinMage, GoblinThief, GoblinWarrior, Golem, Grandma, Harpy1, Harpy2, InkKnight, Jester1,
           Jester2, King, Knight, Lamia, Mage, Mimic1, Mimic2, MushroomMonster, Noble1, Noble2, Peasant1, Peasant2,
           Phoenix, Queen, Reaper, Schoolboy1, SchoolBoy2, Slime, Snake, Traveller, TreeMonster, Vampire, Witch, Wizard,
           WolfFantasy, MAX_ZEDEDEVOZU, EX0Teacher = 3000, EX0Detective, EX0Woodworker, EX0Plumber, EX0Electrician,
           EX0Soldier, EX0General, EX0Police, EX0Fireman, EX0Farmer, EX0Architect, EX0Construction, EX0Bodybuilder,
           EX0Archer, EX0Explorer, EX0Hiker, EX0Programmer, EX0Librarian, EX0Laundry, EX0Racer, EX0Florist,
           EX0Geologist, EX0Gamer, EX0Maid, EX0Barber, EX0Bartender, EX0Bouncer, EX0Composer, EX0Director, EX0Investor,
           EX0Singer, EX0Musician, EX0Artist, EX0Photographer, EX0Lawyer, EX0Janitor, EX0Psychic, EX0Astronaut,
           EX0Scout, EX0Pirate, MAX_RAZAVE);

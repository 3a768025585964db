/*
 * Sizes the shafts and gear pairs of a stepped drive from the motor, the tooth counts and the
 * wanted output speeds. sizeBox is the way in: it refuses bad settings or input first, because the
 * arithmetic behind it divides and takes first elements without checks of its own. The drive then
 * becomes a chain of stages, walked forwards for shaft speeds and powers and backwards for the
 * greatest speed-up still to come. Those three vectors, indexed by shaft, feed both the shaft
 * diameters and the group modules. Rims are checked last, as that needs finished shafts and
 * finished gears.
 */
#include "sizing.h"

#include "sizingtext.h"

#include <algorithm>
#include <cmath>

namespace mirtal {

namespace {

// N·m from kW and об/мин.
constexpr Extended TorqueFactor = 9550;
constexpr Extended ElasticityFactor = 189.8L;  // Z_E of steel on steel, √MPa
constexpr Extended ZoneFactor = 2.495L;        // Z_H at 20° without profile shift
// The rim under the root must be at least this many modules thick.
constexpr Extended LeastRimModules = 2.5L;
// Two paths whose speeds differ by less than this (relative) give one speed
// of the shaft: equal tooth ratios multiplied in another order differ in
// their last bits, distinct teeth by far more.
constexpr Extended SameSpeed = 1e-12L;

// Each entry of both rows is a multiple of 1/8, so binary floating point holds it exactly and
// multiplying by it brings in no error of the table's own.
constexpr Extended FirstRowModules[] = {1, 1.25L, 1.5L, 2, 2.5L, 3, 4, 5, 6, 8, 10, 12, 16, 20};
constexpr Extended SecondRowModules[] = {1.125L, 1.375L, 1.75L, 2.25L, 2.75L, 3.5L, 4.5L,
                                         5.5L,   7,      9,     11,    14,    18};

// Both ends are allowed. NaN fails the comparisons, so it counts as out of range.
bool within(Extended value, SettingRange range) { return value >= range.lo && value <= range.hi; }

// Refuses zero, negatives, NaN and infinity alike.
bool positive(Extended value) { return value > 0 && std::isfinite(value); }

// One stage of the chain, from the shaft before it to the shaft after it: the
// belt (or the coupling), the constant pair, a group. Its efficiency takes in
// the bearings of the shaft it drives.
struct Stage {
    std::vector<Extended> ratios;  // one per pair, in the group's order
    Extended efficiency = 1;
};

// Output speed over input speed, so above 1 the pair speeds up. The cast comes before the
// division, which in integers would turn 20/40 into 0.
Extended ratioOf(const GearTeeth& pair) { return static_cast<Extended>(pair.z1) / static_cast<Extended>(pair.z2); }

// Shaft j + 1 comes after stage j; stage 0 is the belt or the coupling.
std::vector<Stage> chainOf(const SizingInput& input, const SizingSettings& settings)
{
    // Stage 0 is pushed whether or not there is a belt, so the constant pair, if any, is always
    // stage 1 and the groups follow it. sizeBox counts its stages on that basis.
    std::vector<Stage> chain;
    const Extended gearStage = settings.gearEfficiency * settings.bearingEfficiency;
    if (input.beltRatio)
        chain.push_back({{*input.beltRatio}, settings.beltEfficiency * settings.bearingEfficiency});
    else
        chain.push_back({{1}, 1});  // the coupling: shaft I is the motor's shaft continued
    if (input.constantPair)
        chain.push_back({{ratioOf(*input.constantPair)}, gearStage});
    for (const std::vector<GearTeeth>& group : input.groups) {
        Stage stage{{}, gearStage};
        for (const GearTeeth& pair : group)
            stage.ratios.push_back(ratioOf(pair));
        chain.push_back(stage);
    }
    return chain;
}

// The speeds ascending, each once.
std::vector<Extended> distinctSpeeds(std::vector<Extended> speeds)
{
    // Sorting puts near-equal speeds side by side, so comparing with the last one kept is enough.
    // It also makes front() the lowest speed, which the torque functions rely on. Of speeds closer
    // than the tolerance the lowest stays: at 1000 the gap must exceed 1e-9.
    std::sort(speeds.begin(), speeds.end());
    std::vector<Extended> distinct;
    for (const Extended n : speeds)
        if (distinct.empty() || n - distinct.back() > SameSpeed * n)
            distinct.push_back(n);
    return distinct;
}

// Every speed meets every ratio, and merging at each shaft keeps the list from growing with
// repeats: 100 and 200 through ratios 1 and 0.5 give 50, 100 and 200, not four speeds.
std::vector<Extended> nextSpeeds(const std::vector<Extended>& speeds, const Stage& stage)
{
    std::vector<Extended> next;
    for (const Extended n : speeds)
        for (const Extended ratio : stage.ratios)
            next.push_back(n * ratio);
    return distinctSpeeds(std::move(next));
}

// The largest torque a shaft turning at `lowest` and up carries when the
// stages after it can speed its output up by at most `upTo`. A combination
// through a shaft speed n carries 9550·P·min(1/n, (n_out/n)/n_c), largest at
// the lowest n and the fastest stages after it.
Extended largestTorque(Extended power, Extended lowest, Extended upTo, Extended designSpeed)
{
    // The two branches meet where lowest * upTo equals the design speed, so the torque has no jump
    // there. With 5 kW, lowest 100, upTo 0.5 and design speed 80, the fastest output is 50, below
    // 80, so the torque is 9550 * 5 * 0.5 / 80, about 298 N·m, instead of 477.5 at full power.
    const bool fullPower = lowest * upTo >= designSpeed;
    return TorqueFactor * power * (fullPower ? 1 / lowest : upTo / designSpeed);
}

// Where the largest torque occurs: at the lowest speed while it is transmitted
// at full power; below n_c every speed whose fastest output stays below n_c
// carries the same torque, and the highest of them is named.
Extended torqueSpeedOf(const std::vector<Extended>& speeds, Extended upTo, Extended designSpeed)
{
    Extended at = speeds.front();
    if (at * upTo >= designSpeed)
        return at;
    // Speeds ascend, so the last match is the highest. For 100, 200 and 400 with upTo 0.25 and
    // design speed 60 the outputs are 25, 50 and 100, and 200 is named.
    for (const Extended n : speeds)
        if (n * upTo <= designSpeed)
            at = n;
    return at;
}

// Everything a pair needs of the chain: its driving shaft's power and lowest
// speed, and how much the stages after its group speed up at most.
struct DrivingSide {
    Extended power = 0;
    Extended lowestSpeed = 0;
    // Leaves out the pair's own ratio, which differs within a group; pairModules multiplies it in.
    Extended upToAfter = 1;
};

// Finds the least module by tooth bending and by contact, leaving the choice between them to
// chooseModule. Both formulas come from the tangential force 2000·T/(m·z1) on a face width of ψ·m,
// which is why the module comes out as a cube root. The torque is that of the driving shaft, so
// the force uses z1 even when z1 is the larger gear.
SizedPair pairModules(const GearTeeth& teeth, const DrivingSide& side, Extended designSpeed,
                      const SizingSettings& settings)
{
    const AllowedStresses stresses = allowedStresses(settings);
    const Extended z1 = teeth.z1, z2 = teeth.z2;
    // The smaller gear governs strength whichever side drives, and dividing by it keeps u at 1 or
    // above.
    const Extended zs = std::min(z1, z2);
    const Extended u = std::max(z1, z2) / zs;
    SizedPair pair;
    pair.z1 = teeth.z1;
    pair.z2 = teeth.z2;
    pair.torque = largestTorque(side.power, side.lowestSpeed, ratioOf(teeth) * side.upToAfter, designSpeed);
    const Extended psi = settings.widthFactor;
    // Falls as teeth are added, so the smaller gear gives the larger, safer value: 20 teeth give
    // 3.47 + 0.66 = 4.13.
    const Extended formFactor = 3.47L + 13.2L / zs;
    pair.bendingModule =
        std::cbrt(2000 * pair.torque * settings.bendingLoadFactor * formFactor / (psi * z1 * stresses.bending));
    // Below 1.88 for any tooth counts, so the root in the next step has a positive argument. For
    // 20 and 40 teeth it is 1.64, and Z comes to about 420.
    const Extended contactRatio = 1.88L - 3.2L * (1 / z1 + 1 / z2);
    const Extended Z = ElasticityFactor * ZoneFactor * std::sqrt((4 - contactRatio) / 3);
    // zs stands for the smaller gear's diameter in the contact stress, while z1 comes from the
    // force. Stress goes with the square root of the load, hence the squares of Z and of the
    // allowed stress.
    pair.contactModule = std::cbrt(Z * Z * 2000 * pair.torque * settings.contactLoadFactor * (u + 1) /
                                   (psi * z1 * zs * u * stresses.contact * stresses.contact));
    return pair;
}

// Reads group.sum, so chooseModule must have set it. Heads stand one module above the pitch circle
// and roots 1.25 modules below, hence +2 and -2.5 on the diameters.
void placeGears(SizedGroup& group, Extended module, const SizingSettings& settings)
{
    group.module = module;
    group.centreDistance = module * group.sum / 2;
    group.width = gearWidth(settings.widthFactor, module);
    for (SizedPair& pair : group.pairs) {
        pair.d1 = module * pair.z1;
        pair.d2 = module * pair.z2;
        pair.da1 = module * (pair.z1 + 2);
        pair.da2 = module * (pair.z2 + 2);
        pair.df1 = module * (pair.z1 - 2.5L);
        pair.df2 = module * (pair.z2 - 2.5L);
    }
}

// One module serves the whole group, so the most heavily loaded pair decides, and the least module
// from the settings is the floor. The pairs share two parallel shafts, so with one module their
// tooth sums must agree. A group that fails gets a problem text and no gear dimensions. It needs
// at least one pair.
void chooseModule(SizedGroup& group, const SizingSettings& settings)
{
    std::vector<int> sums;
    Extended required = settings.leastModule;
    for (const SizedPair& pair : group.pairs) {
        required = std::max({required, pair.bendingModule, pair.contactModule});
        if (std::find(sums.begin(), sums.end(), pair.z1 + pair.z2) == sums.end())
            sums.push_back(pair.z1 + pair.z2);
    }
    group.sum = sums.front();
    const Text name = sizingGroupName(group.number, group.shafts);
    if (sums.size() > 1) {
        group.problem = differingSumsText(name, sums);
        return;
    }
    const std::optional<Extended> module = standardModule(required, settings.moduleRows);
    if (!module) {
        group.problem = moduleTooLargeText(name, required);
        return;
    }
    placeGears(group, *module, settings);
}

// All three vectors have one entry more than there are stages, since a stage joins two shafts.
struct ShaftChain {
    std::vector<std::vector<Extended>> speeds;  // by shaft
    std::vector<Extended> powers;
    std::vector<Extended> upTo;  // by shaft: the largest speed-up of the stages after it
};

ShaftChain shaftChain(const SizingInput& input, const std::vector<Stage>& chain)
{
    ShaftChain shafts;
    shafts.speeds.push_back(distinctSpeeds(input.motorSpeeds));
    shafts.powers.push_back(input.motorPower);
    for (const Stage& stage : chain) {
        shafts.speeds.push_back(nextSpeeds(shafts.speeds.back(), stage));
        shafts.powers.push_back(shafts.powers.back() * stage.efficiency);
    }
    shafts.upTo.assign(shafts.speeds.size(), 1);
    // Runs backwards because each shaft builds on the one after it; the last has nothing behind it
    // and stays at 1. upTo[j] includes stage j itself, so ratios up to 1 followed by a group
    // reaching 2 give 2.
    for (std::size_t j = chain.size(); j-- > 0;) {
        const std::vector<Extended>& ratios = chain[j].ratios;
        shafts.upTo[j] = shafts.upTo[j + 1] * *std::max_element(ratios.begin(), ratios.end());
    }
    return shafts;
}

std::vector<SizedShaft> sizeShafts(const ShaftChain& chain, Extended nc, const SizingSettings& settings)
{
    std::vector<SizedShaft> shafts;
    for (std::size_t j = 0; j < chain.speeds.size(); ++j) {
        SizedShaft shaft;
        shaft.name = sizingShaftName(static_cast<int>(j));
        shaft.speeds = chain.speeds[j];
        shaft.power = chain.powers[j];
        shaft.torque = largestTorque(shaft.power, shaft.speeds.front(), chain.upTo[j], nc);
        shaft.torqueSpeed = torqueSpeedOf(shaft.speeds, chain.upTo[j], nc);
        // Solves T = 0.2·d³·τ for d, the 1000 turning N·m into N·mm. 200 N·m at 20 MPa gives about
        // 36.8 mm, which bearingBore raises to 40.
        shaft.torsionDiameter = std::cbrt(1000 * shaft.torque / (0.2L * settings.shearStress));
        shaft.diameter = bearingBore(shaft.torsionDiameter);
        shafts.push_back(shaft);
    }
    return shafts;
}

SizedGroup sizeGroup(int number, int stage, const std::vector<GearTeeth>& teeth, const ShaftChain& chain,
                     Extended nc, const SizingSettings& settings)
{
    SizedGroup group;
    group.number = number;
    group.drivingShaft = stage;
    group.shafts = sizingShaftName(stage) + U"-" + sizingShaftName(stage + 1);
    const auto s = static_cast<std::size_t>(stage);
    // upTo[s + 1] starts after this group; upTo[s] would count the group's fastest ratio on top of
    // the pair's own.
    const DrivingSide side{chain.powers[s], chain.speeds[s].front(), chain.upTo[s + 1]};
    for (const GearTeeth& pair : teeth)
        group.pairs.push_back(pairModules(pair, side, nc, settings));
    chooseModule(group, settings);
    return group;
}

void checkRims(const Sizing& sizing, const SizedGroup& group, std::vector<Text>& warnings)
{
    const Text name = sizingGroupName(group.number, group.shafts);
    const Extended least = LeastRimModules * group.module;
    // z1 sits on the driving shaft and z2 on the next, so each gear is measured against its own
    // shaft. With module 4 and a 40 mm shaft, 17 teeth have a root of 58 and a rim of 9, under the
    // required 10, and are reported. This only warns; the group stays sized.
    auto check = [&](int z, Extended root, int shaftIndex) {
        const SizedShaft& shaft = sizing.shafts[static_cast<std::size_t>(shaftIndex)];
        const Extended rim = (root - shaft.diameter) / 2;
        if (rim < least)
            warnings.push_back(thinRimText(name, z, shaft.name, rim, least));
    };
    for (const SizedPair& pair : group.pairs) {
        check(pair.z1, pair.df1, group.drivingShaft);
        check(pair.z2, pair.df2, group.drivingShaft + 1);
    }
}

// The constant pair is left out, as a single pair multiplies the count by one.
long long combinationCount(const SizingInput& input)
{
    long long count = static_cast<long long>(input.motorSpeeds.size());
    for (const std::vector<GearTeeth>& group : input.groups) {
        count *= static_cast<long long>(group.size());
        if (count > MaxSizedCombinations)
            return count;  // enough to refuse, and no overflow
    }
    return count;
}

// Returns the first fault found, numbering groups and pairs from 1; group 0 is the constant pair.
// Passing it guarantees non-empty groups and non-zero teeth, which the ratios and chooseModule
// depend on.
std::optional<Text> teethProblem(const SizingInput& input)
{
    auto bad = [](const GearTeeth& p) {
        return p.z1 < 1 || p.z2 < 1 || p.z1 > MaxSizedTeeth || p.z2 > MaxSizedTeeth;
    };
    if (input.constantPair && bad(*input.constantPair))
        return badTeethText(0, 1);
    for (std::size_t g = 0; g < input.groups.size(); ++g) {
        if (input.groups[g].empty())
            return emptyGroupText(static_cast<int>(g) + 1);
        for (std::size_t k = 0; k < input.groups[g].size(); ++k)
            if (bad(input.groups[g][k]))
                return badTeethText(static_cast<int>(g) + 1, static_cast<int>(k) + 1);
    }
    return std::nullopt;
}

}  // namespace

// Contact stress comes first, bending second, both from the hardness: for 270 they are 610 / 1.1,
// about 555, and 486 / 1.75, about 278. Typed has no preset, so allowedStresses answers it before
// calling here.
AllowedStresses presetStresses(MaterialPreset preset)
{
    switch (preset) {
    case MaterialPreset::Improved40X: {
        constexpr Extended hb = 270;
        return {(2 * hb + 70) / 1.1L, 1.8L * hb / 1.75L};
    }
    case MaterialPreset::Induction40X: {
        constexpr Extended hrc = 48;
        return {(17 * hrc + 200) / 1.2L, 650 / 1.75L};
    }
    case MaterialPreset::CaseHardened20X: {
        constexpr Extended hrc = 59;
        return {23 * hrc / 1.2L, 800 / 1.55L};
    }
    case MaterialPreset::Typed:
        break;
    }
    return {};
}

AllowedStresses allowedStresses(const SizingSettings& settings)
{
    if (settings.material == MaterialPreset::Typed)
        return {settings.typedContactStress, settings.typedBendingStress};
    return presetStresses(settings.material);
}

std::optional<Text> sizingSettingsProblem(const SizingSettings& s)
{
    struct Check {
        SizingSetting setting;
        Extended value;
        SettingRange range;
    };
    std::vector<Check> checks = {{SizingSetting::BeltEfficiency, s.beltEfficiency, EfficiencyRange},
                                 {SizingSetting::GearEfficiency, s.gearEfficiency, EfficiencyRange},
                                 {SizingSetting::BearingEfficiency, s.bearingEfficiency, EfficiencyRange},
                                 {SizingSetting::WidthFactor, s.widthFactor, WidthFactorRange},
                                 {SizingSetting::BendingLoadFactor, s.bendingLoadFactor, LoadFactorRange},
                                 {SizingSetting::ContactLoadFactor, s.contactLoadFactor, LoadFactorRange}};
    // Typed stresses are checked only when they are used, so a leftover value cannot block a
    // preset material.
    if (s.material == MaterialPreset::Typed) {
        checks.push_back({SizingSetting::ContactStress, s.typedContactStress, ContactStressRange});
        checks.push_back({SizingSetting::BendingStress, s.typedBendingStress, BendingStressRange});
    }
    checks.push_back({SizingSetting::ShearStress, s.shearStress, ShearStressRange});
    checks.push_back({SizingSetting::LeastModule, s.leastModule, LeastModuleRange});
    for (const Check& check : checks)
        if (!within(check.value, check.range))
            return settingOutOfRangeText(check.setting, check.range);
    return std::nullopt;
}

std::optional<Text> sizingInputProblem(const SizingInput& input)
{
    if (!within(input.motorPower, MotorPowerRange))
        return motorPowerText(MotorPowerRange);
    if (input.motorSpeeds.empty() || input.motorSpeeds.size() > 2)
        return motorSpeedCountText();
    if (!std::all_of(input.motorSpeeds.begin(), input.motorSpeeds.end(), positive))
        return motorSpeedText();
    if (input.beltRatio && !positive(*input.beltRatio))
        return beltRatioText();
    if (input.groups.empty())
        return noGroupsText();
    // Comes before the count of combinations, which an empty group would turn into zero and so let
    // through.
    if (const std::optional<Text> teeth = teethProblem(input))
        return teeth;
    if (!positive(input.lowestTarget) || !positive(input.highestTarget) || input.lowestTarget > input.highestTarget)
        return targetsText();
    if (const long long count = combinationCount(input); count > MaxSizedCombinations)
        return tooManyCombinationsText(MaxSizedCombinations);
    return std::nullopt;
}

// Goes up from the lowest speed by the cube root or the fourth root of the range. For 25 to 1600
// the range is 64, giving 100 by the first rule and about 70.7 by the other.
Extended designSpeed(Extended lowestTarget, Extended highestTarget, DesignSpeedRule rule)
{
    const Extended range = highestTarget / lowestTarget;
    return lowestTarget * (rule == DesignSpeedRule::Third ? std::cbrt(range) : std::sqrt(std::sqrt(range)));
}

// The smallest standard module not below the required one, or nothing above 20, the largest in
// either row. For 2.1 the first row gives 2.5, both rows 2.25.
std::optional<Extended> standardModule(Extended required, ModuleRows rows)
{
    std::optional<Extended> best;
    auto consider = [&](Extended m) {
        if (m >= required && (!best || m < *best))
            best = m;
    };
    for (const Extended m : FirstRowModules)
        consider(m);
    if (rows == ModuleRows::FirstAndSecond)
        for (const Extended m : SecondRowModules)
            consider(m);
    return best;
}

// Up to 20 the bores are listed, above that they go in steps of 5. An exact fit is kept, so 20
// stays 20 while 20.1 becomes 25.
Extended bearingBore(Extended diameter)
{
    for (const Extended bore : {10.0L, 12.0L, 15.0L, 17.0L, 20.0L})
        if (diameter <= bore)
            return bore;
    return 5 * std::ceil(diameter / 5);
}

int gearWidth(Extended widthFactor, Extended module)
{
    // In extended precision a ψ_m of two decimals times a standard module that
    // makes a whole number is that number exactly (5,6·2,5 = 14, not 14 and a bit).
    return static_cast<int>(std::ceil(widthFactor * module));
}

Sizing sizeBox(const SizingInput& input, const SizingSettings& settings)
{
    Sizing sizing;
    if (std::optional<Text> problem = sizingSettingsProblem(settings)) {
        sizing.message = std::move(problem);
        return sizing;
    }
    if (std::optional<Text> problem = sizingInputProblem(input)) {
        sizing.message = std::move(problem);
        return sizing;
    }
    const Extended nc = designSpeed(input.lowestTarget, input.highestTarget, settings.designSpeed);
    const ShaftChain shafts = shaftChain(input, chainOf(input, settings));
    sizing.designSpeed = nc;
    sizing.motorCoupled = !input.beltRatio;
    sizing.shafts = sizeShafts(shafts, nc, settings);
    // Must advance once per group in the order chainOf pushed them, or a group would be sized with
    // another shaft's power and speeds.
    int stage = 1;  // the first after the belt or the coupling
    if (input.constantPair)
        sizing.groups.push_back(sizeGroup(0, stage++, {*input.constantPair}, shafts, nc, settings));
    for (std::size_t g = 0; g < input.groups.size(); ++g)
        sizing.groups.push_back(sizeGroup(static_cast<int>(g) + 1, stage++, input.groups[g], shafts, nc, settings));
    std::vector<Text> problems;
    for (const SizedGroup& group : sizing.groups) {
        if (!group.sized()) {
            problems.push_back(*group.problem);
            continue;
        }
        sizing.totalCentreDistance += group.centreDistance;
        checkRims(sizing, group, sizing.warnings);
    }
    // A total over only some groups would mislead, so one failed group clears it. Shafts and
    // groups stay in the result beside the message.
    if (!problems.empty()) {
        sizing.message = joined(problems, U"\r");
        sizing.totalCentreDistance = 0;
    }
    return sizing;
}

}  // namespace mirtal

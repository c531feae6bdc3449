/*
 * Asks the user for points, distances, angles, numbers, texts and keywords. The public prompts
 * take the request left by acedInitGet, then hand Prompter a callback that parses one answer and
 * either accepts it with a status or rejects it with a message. LASTPOINT is given to the point
 * parser as its reference and is updated with the points answered. A distance or angle answered by
 * a point, with no base point given, asks a second question from inside the callback of the first.
 */
#include "ed/acedInput.h"

#include "ed/AcEdInputPointManager.h"
#include "ed/InputParsing.h"
#include "ed/InputQueue.h"
#include "ed/Prompter.h"
#include "ed/SystemVariables.h"
#include "ed/TextInput.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace {

using Verdict = Prompter::Verdict;
using Request = Prompter::Request;

// The room assumed behind a result pointer passed without a length: 255 characters and the closing
// zero. A caller of those overloads must provide that much.
constexpr size_t kLegacyBufferLength = 256;

std::wstring promptOf(const ACHAR* prompt) { return prompt ? prompt : L""; }

AcGePoint3d lastPoint() { return SystemVariables::instance().pointValue(L"LASTPOINT"); }

void rememberPoint(const AcGePoint3d& point) { SystemVariables::instance().setValue(L"LASTPOINT", point); }

void store(const AcGePoint3d& point, ads_point result)
{
    result[0] = point.x;
    result[1] = point.y;
    result[2] = point.z;
}

AcGePoint3d pointOf(const ads_point p) { return AcGePoint3d(p[0], p[1], p[2]); }

// The host's complaint about a number the flags forbid; empty when it is allowed.
std::wstring forbidden(double value, int flags)
{
    // A distance between two far points can pass the largest number.
    if (!std::isfinite(value))
        return L"Value must be finite.";
    const bool noZero = flags & RSG_NOZERO;
    const bool noNegative = flags & RSG_NONEG;
    // Each flag forbids its own case: 0 passes unless RSG_NOZERO is set, and -5 passes unless
    // RSG_NONEG is set.
    if ((noZero && value == 0.0) || (noNegative && value < 0.0))
        return noZero && noNegative ? L"Value must be positive and nonzero."
               : noZero             ? L"Value must be nonzero."
                                    : L"Value must be positive.";
    return {};
}

// The value checked and the value stored are separate because an angle is checked as typed but
// stored normalised: -90 is refused under RSG_NONEG although it would be stored as a positive
// angle.
Verdict acceptNumber(double value, int flags, double* result, double stored)
{
    std::wstring complaint = forbidden(value, flags);
    if (!complaint.empty())
        return Verdict::reject(std::move(complaint));
    *result = stored;
    return Verdict::accept(RTNORM);
}

// Copies what fits and adds the closing zero: with room for 4, "Close" becomes "Clo" and the
// status is RTINPUTTRUNCATED. A null result or no room gives RTERROR and writes nothing.
int copyOut(const std::wstring& text, ACHAR* result, size_t bufferLength)
{
    if (result == nullptr || bufferLength == 0)
        return RTERROR;
    const size_t n = std::min(text.size(), bufferLength - 1);
    std::wmemcpy(result, text.c_str(), n);
    result[n] = 0;
    return n < text.size() ? RTINPUTTRUNCATED : RTNORM;
}

double planarAngle(const AcGePoint3d& from, const AcGePoint3d& to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    // atan2 answers from -pi to pi, so straight down comes as -pi/2 and becomes 3*pi/2.
    return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
}

// Reactors get a begin and an end call around the question whatever its status. The request is
// passed in, not taken here, so that a follow-up question can bring its own rules. result is
// written only when a point was parsed.
int askPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result, const Request& request)
{
    const std::wstring keywords = request.keywords.localText();
    const AcGePoint3d base = basePoint ? pointOf(basePoint) : AcGePoint3d::kOrigin;
    notifyInputContext([&](AcEdInputContextReactor& r) {
        r.beginGetPoint(basePoint ? &base : nullptr, promptOf(prompt).c_str(), request.flags, keywords.c_str());
    });
    // Stays at its default when the prompt ends without a point; reactors then get that value
    // beside the status.
    AcGePoint3d answered;
    const int status = Prompter::instance().ask(promptOf(prompt), request, [&](const std::wstring& answer) {
        if (answer.empty())
            return Prompter::enter(request);
        std::optional<AcGePoint3d> point = parsePoint(answer, lastPoint());
        if (!point)
            return Verdict::reject(L"Point or option keyword required.");
        store(*point, result);
        rememberPoint(*point);
        answered = *point;
        return Verdict::accept(RTNORM);
    });
    const std::wstring keyword = status == RTKWORD ? Prompter::instance().lastInput() : L"";
    notifyInputContext([&](AcEdInputContextReactor& r) {
        r.endGetPoint(static_cast<Acad::PromptStatus>(status), answered, keyword.c_str());
    });
    return status;
}

// A second point measured from the first: what a distance or an angle prompt asks for when the
// answer was a point and no base point was given.
std::optional<AcGePoint3d> askSecondPoint(const AcGePoint3d& first, int& status)
{
    ads_point base = {first.x, first.y, first.z};
    ads_point second;
    // With a request of its own, this question does not inherit the flags and keywords of the
    // outer prompt; RSG_NONULL forbids an empty answer.
    status = askPoint(base, L"Specify second point: ", second, Request{RSG_NONULL, {}});
    if (status != RTNORM)
        return std::nullopt;
    return pointOf(second);
}

// Angles of acedGetAngle count from ANGBASE; those of acedGetOrient from the x axis.
int askAngle(const ads_point basePoint, const ACHAR* prompt, ads_real* result, bool fromAngleBase)
{
    const Request request = Prompter::instance().takeRequest();
    const double angleBase = SystemVariables::instance().realValue(L"ANGBASE");
    auto normalised = [](double angle) {
        // fmod keeps the sign, so -450 degrees first becomes -90 and then 270.
        angle = std::fmod(angle, 2.0 * std::numbers::pi);
        return angle < 0.0 ? angle + 2.0 * std::numbers::pi : angle;
    };
    return Prompter::instance().ask(promptOf(prompt), request, [&](const std::wstring& answer) {
        if (answer.empty())
            return Prompter::enter(request);
        if (std::optional<double> degrees = parseReal(answer)) {
            const double typed = *degrees * std::numbers::pi / 180.0;
            // With ANGBASE at 90 degrees, a typed 30 is stored as 30 degrees for acedGetAngle and
            // 120 for acedGetOrient, both in radians. The flags are checked against the typed
            // degrees.
            return acceptNumber(*degrees, request.flags, result, normalised(fromAngleBase ? typed : typed + angleBase));
        }
        std::optional<AcGePoint3d> point = parsePoint(answer, lastPoint());
        if (!point)
            return Verdict::reject(L"Requires valid numeric angle or second point.");
        AcGePoint3d from = basePoint ? pointOf(basePoint) : *point;
        AcGePoint3d to = *point;
        if (!basePoint) {
            int status = RTNORM;
            std::optional<AcGePoint3d> second = askSecondPoint(from, status);
            // The second question ended without a point, so its status becomes that of the outer
            // prompt and result stays as it was.
            if (!second)
                return Verdict::accept(status);
            to = *second;
        }
        rememberPoint(to);
        // Two points give an angle from the x axis. With ANGBASE at 90 degrees, pointing straight
        // up gives 0 for acedGetAngle and 90 degrees for acedGetOrient.
        const double absolute = planarAngle(from, to);
        *result = normalised(fromAngleBase ? absolute - angleBase : absolute);
        return Verdict::accept(RTNORM);
    });
}

} // namespace

int acedInitGet(int flags, const ACHAR* keywords)
{
    // Null keywords mean none.
    Prompter::instance().initGet(flags, keywords ? keywords : L"");
    return RTNORM;
}

int acedGetPoint(const ads_point basePoint, const ACHAR* prompt, ads_point result)
{
    return askPoint(basePoint, prompt, result, Prompter::instance().takeRequest());
}

int acedGetCorner(const ads_point basePoint, const ACHAR* prompt, ads_point result)
{
    // Asked like a plain point; the base point only reaches the reactors.
    return askPoint(basePoint, prompt, result, Prompter::instance().takeRequest());
}

int acedGetDist(const ads_point basePoint, const ACHAR* prompt, ads_real* result)
{
    const Request request = Prompter::instance().takeRequest();
    return Prompter::instance().ask(promptOf(prompt), request, [&](const std::wstring& answer) {
        if (answer.empty())
            return Prompter::enter(request);
        if (std::optional<double> value = parseReal(answer))
            return acceptNumber(*value, request.flags, result, *value);
        std::optional<AcGePoint3d> point = parsePoint(answer, lastPoint());
        if (!point)
            return Verdict::reject(L"Requires numeric distance or two points.");
        // With a base point one answer is enough; without one this answer is the first point and a
        // second is asked for.
        AcGePoint3d from = basePoint ? pointOf(basePoint) : *point;
        AcGePoint3d to = *point;
        if (!basePoint) {
            int status = RTNORM;
            std::optional<AcGePoint3d> second = askSecondPoint(from, status);
            if (!second)
                return Verdict::accept(status);
            to = *second;
        }
        rememberPoint(to);
        // RSG_2D leaves height out: from 0,0,0 to 3,4,12 gives 5 and not 13.
        if (request.flags & RSG_2D)
            from.z = to.z;
        const double distance = from.distanceTo(to);
        // A measured distance is held to the same flags as a typed one, so two equal points are
        // refused under RSG_NOZERO.
        return acceptNumber(distance, request.flags, result, distance);
    });
}

int acedGetAngle(const ads_point basePoint, const ACHAR* prompt, ads_real* result)
{
    return askAngle(basePoint, prompt, result, true);
}

int acedGetOrient(const ads_point basePoint, const ACHAR* prompt, ads_real* result)
{
    return askAngle(basePoint, prompt, result, false);
}

int acedGetInt(const ACHAR* prompt, int* result)
{
    const Request request = Prompter::instance().takeRequest();
    return Prompter::instance().ask(promptOf(prompt), request, [&](const std::wstring& answer) {
        if (answer.empty())
            return Prompter::enter(request);
        std::optional<int> value = parseInteger(answer);
        if (!value)
            return Verdict::reject(L"Requires an integer value.");
        std::wstring complaint = forbidden(*value, request.flags);
        if (!complaint.empty())
            return Verdict::reject(std::move(complaint));
        *result = *value;
        return Verdict::accept(RTNORM);
    });
}

int acedGetReal(const ACHAR* prompt, ads_real* result)
{
    const Request request = Prompter::instance().takeRequest();
    return Prompter::instance().ask(promptOf(prompt), request, [&](const std::wstring& answer) {
        if (answer.empty())
            return Prompter::enter(request);
        std::optional<double> value = parseReal(answer);
        if (!value)
            return Verdict::reject(L"Requires numeric value.");
        return acceptNumber(*value, request.flags, result, *value);
    });
}

int acedGetString(int onlyEnterEnds, const ACHAR* prompt, ACHAR* result)
{
    return acedGetString(onlyEnterEnds, prompt, result, kLegacyBufferLength);
}

int acedGetString(int onlyEnterEnds, const ACHAR* prompt, ACHAR* result, size_t bufferLength)
{
    // Checked before asking, so that no answer is used up when there is nowhere to put it.
    if (result == nullptr || bufferLength == 0)
        return RTERROR;
    std::wstring text;
    // One place is left for the closing zero. The prompt enforces the limit, so copyOut has
    // nothing to cut.
    const int status = askTextAnswer(onlyEnterEnds != 0, promptOf(prompt), bufferLength - 1, text);
    return status == RTNORM ? copyOut(text, result, bufferLength) : status;
}

int askTextAnswer(bool onlyEnterEnds, const std::wstring& prompt, size_t maxLength, std::wstring& text)
{
    // Keywords do not apply to text input.
    Prompter::instance().takeRequest();
    return Prompter::instance().ask(prompt, Request{}, [&](const std::wstring& answer) {
        // For "A B C" the word is "A" and "B C" goes back to the queue; with onlyEnterEnds the
        // whole answer is the word.
        const size_t blank = onlyEnterEnds ? std::wstring::npos : answer.find(L' ');
        const std::wstring word = answer.substr(0, blank);
        // Never cut: an answer the caller cannot hold is refused whole.
        if (word.size() > maxLength)
            return Verdict::reject(L"The answer is longer than the " + std::to_wstring(maxLength) +
                                   L" characters this prompt takes.");
        // Comes after the length check, so that a refused answer leaves no remainder in the queue.
        if (blank != std::wstring::npos)
            InputQueue::instance().putBack(InputItem{trimmed(answer.substr(blank + 1)), L"rest of an answer", {}});
        text = word;
        return Verdict::accept(RTNORM);
    });
}

int acedGetKword(const ACHAR* prompt, ACHAR* result) { return acedGetKword(prompt, result, kLegacyBufferLength); }

int acedGetKword(const ACHAR* prompt, ACHAR* result, size_t bufferLength)
{
    const Request request = Prompter::instance().takeRequest();
    // The callback refuses any text that is not empty, so a keyword has to be recognised by ask
    // itself, which reports it as RTKWORD.
    const int status = Prompter::instance().ask(promptOf(prompt), request, [&](const std::wstring& answer) {
        if (answer.empty())
            return Prompter::enter(request);
        return Verdict::reject(L"Invalid option keyword.");
    });
    if (status == RTKWORD)
        return copyOut(Prompter::instance().lastInput(), result, bufferLength);
    // Enter empties the result, so that the caller does not read an old keyword; statuses other
    // than RTKWORD and RTNONE leave it alone.
    if (status == RTNONE)
        copyOut(L"", result, bufferLength);
    return status;
}

int acedGetInput(ACHAR* result) { return acedGetInput(result, kLegacyBufferLength); }

// Fetches the keyword after another prompt has answered RTKWORD; no question is asked.
int acedGetInput(ACHAR* result, size_t bufferLength)
{
    return copyOut(Prompter::instance().lastInput(), result, bufferLength);
}

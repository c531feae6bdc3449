/*
 * Carries one request from prompt to status. A line taken from InputQueue is tested for cancel,
 * then for a transparent command, then against the keywords, and last by the caller's interpreter.
 * The request set by initGet waits in pending_ until takeRequest hands it over; ask gets it as an
 * argument. A dry prompt or a refusal stays recorded until clearStops.
 */
#include "ed/Prompter.h"

#include "db/resbuf.h"
#include "ed/CommandRunner.h"
#include "ed/InputParsing.h"
#include "ed/InputQueue.h"
#include "ed/Transcript.h"
#include "ed/adsTypes.h"
#include "win/TextCase.h"
#include "win/UnwrittenFiles.h"

Prompter& Prompter::instance()
{
    static Prompter prompter;
    return prompter;
}

void Prompter::initGet(int flags, const std::wstring& keywords) { pending_ = Request{flags, KeywordList(keywords)}; }

Prompter::Request Prompter::takeRequest()
{
    Request request = std::move(pending_);
    // Moving leaves the old flags in place, so without this reset they would leak into the next
    // input call.
    pending_ = Request{};
    return request;
}

Prompter::Verdict Prompter::enter(const Request& request)
{
    return (request.flags & RSG_NONULL) ? Verdict::reject({}) : Verdict::accept(RTNONE);
}

int Prompter::ask(const std::wstring& prompt, const Request& request, const Interpreter& interpret)
{
    Transcript& transcript = Transcript::instance();
    bool shown = false;
    for (;;) {
        if (!shown)
            transcript.prompt(prompt);
        shown = true;
        std::optional<InputItem> item = InputQueue::instance().take();
        if (!item) {
            transcript.endLine();
            // A frame that runs out is just a command short of arguments, so it isn't recorded.
            // Otherwise the first dry prompt is kept, not those that follow it.
            if (!InputQueue::instance().inFrame() && !ranDry_) {
                ranDry_ = true;
                dryPrompt_ = trimmed(prompt);
            }
            CommandRunner::instance().noteCancelled();
            return RTCAN;
        }
        // take passes on answers that stand behind an item; one at the very front arrives here.
        // shown stays true, so the prompt isn't printed twice.
        if (item->driverAnswer) {
            DialogDriver::instance().queue(*item->driverAnswer);
            continue;
        }
        shown = false;
        transcript.print(item->text);
        transcript.endLine();
        const std::wstring answer = trimmed(item->text);
        if (compareNoCase(answer, L"*CANCEL*") == 0) {
            transcript.line(L"*Cancel*");
            noteUserDeclined();
            CommandRunner::instance().noteCancelled();
            return RTCAN;
        }
        // An apostrophe before anything but a command name goes on as an ordinary answer.
        if (answer.size() > 1 && answer.front() == L'\'' && CommandRunner::instance().isCommand(answer.substr(1))) {
            CommandRunner::instance().runTransparent(answer.substr(1));
            continue;
        }
        if (!request.keywords.empty()) {
            if (std::optional<std::wstring> keyword = request.keywords.match(answer)) {
                lastInput_ = *keyword;
                return RTKWORD;
            }
        }
        Verdict verdict = interpret(answer);
        if (verdict.accepted())
            return verdict.status;
        // Arbitrary input counts only once the interpreter has refused it; an empty answer never
        // does.
        if ((request.flags & RSG_OTHER) && !answer.empty()) {
            lastInput_ = answer;
            return RTKWORD;
        }
        if (!verdict.complaint.empty())
            transcript.line(verdict.complaint);
    }
}

void Prompter::refuseAnswer(const std::wstring& problem)
{
    Transcript::instance().line(problem);
    if (refusal_.empty())
        refusal_ = problem;
    CommandRunner::instance().noteCancelled();
}

void Prompter::clearStops()
{
    ranDry_ = false;
    dryPrompt_.clear();
    refusal_.clear();
}

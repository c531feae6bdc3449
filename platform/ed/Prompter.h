#pragma once
#include "ed/KeywordList.h"

#include <functional>
#include <string>

// Asks for one answer the way a CAD host's command line does: shows the prompt, takes the next
// input item, echoes it, and asks again after an answer that does not fit (with the host's
// complaint). Escape ("*CANCEL*") and input that runs out answer RTCAN; an answer that names a
// command with a leading apostrophe ("'ZOOM") runs it transparently (or says why it cannot) and
// asks again; a keyword of the request answers RTKWORD (the keyword is then lastInput()).
class Prompter {
public:
    // What acedInitGet set up for the next input call.
    struct Request {
        int flags = 0;
        KeywordList keywords;
    };
    // An interpreter's judgement of one answer: a status to return, or a complaint and ask again
    // (an empty complaint asks again silently).
    struct Verdict {
        int status = 0;
        std::wstring complaint;
        static Verdict accept(int status) { return {status, {}}; }
        static Verdict reject(std::wstring complaint) { return {0, std::move(complaint)}; }
        bool accepted() const { return status != 0; }
    };
    using Interpreter = std::function<Verdict(const std::wstring& answer)>;

    static Prompter& instance();

    void initGet(int flags, const std::wstring& keywords);
    // The pending request, which applies to one input call only.
    Request takeRequest();

    int ask(const std::wstring& prompt, const Request& request, const Interpreter& interpret);
    // The usual answer to Enter: RTNONE, or ask again when the request forbids it.
    static Verdict enter(const Request& request);

    const std::wstring& lastInput() const { return lastInput_; }
    void setLastInput(std::wstring text) { lastInput_ = std::move(text); }

    // The prompt that found no more input, until cleared: a script that ended too early.
    bool ranDry() const { return ranDry_; }
    const std::wstring& dryPrompt() const { return dryPrompt_; }
    // An answer refused outright (a file name whose closing quote is missing): the command ends as
    // cancelled and a script stops there, as it cannot type the answer again. The first refusal
    // since cleared, or empty.
    void refuseAnswer(const std::wstring& problem);
    const std::wstring& refusal() const { return refusal_; }
    // Forgets a dry prompt and a refusal, as a new line begins.
    void clearStops();

private:
    Request pending_;
    std::wstring lastInput_;
    bool ranDry_ = false;
    std::wstring dryPrompt_;
    std::wstring refusal_;
};

#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Something a routine can wait for that completes on its own: a web request, a load.
// It is polled once per frame (and again when another routine ends in the same frame).
class PendingOperation {
public:
    virtual ~PendingOperation() = default;
    virtual bool IsDone() const = 0;
};

struct RoutineRecord;

// What a suspended routine waits for. The routine names the wait; the driver that resumed it
// arms the wait when it suspends, recording the frame (and for a time span the due game time),
// so a wait for the next frame or a span never ends in the frame it was made in.
struct RoutineWait {
    enum class Kind {
        Start,      // not resumed yet
        Resume,     // resume at once: a nested routine has ended and its caller goes on
        NextFrame,  // the next frame
        Seconds,    // a span of game time
        Routine,    // another started routine ends
        Operation,  // a pending operation is done
        Condition,  // a predicate polled each frame holds
    };

    Kind kind = Kind::Start;
    bool armed = false;
    int frame = 0;         // frame count when armed
    float seconds = 0.0f;  // the span before arming, the due game time after
    std::shared_ptr<RoutineRecord> routine;
    std::shared_ptr<const PendingOperation> operation;
    std::function<bool()> condition;
};

// A resumable routine: a coroutine whose co_awaits are the engine's waits (NextFrame,
// WaitForSeconds, another routine, a pending operation). Lazy: it does nothing until a driver
// (the routine scheduler, or a Task stepping it) resumes it. Owning and move-only; destroying
// it destroys the coroutine frames of the routine and of every routine nested in it.
//
//     engine::Routine Blink(Lamp& lamp) {
//         for (int i = 0; i < 3; ++i) {
//             lamp.Toggle();
//             co_await engine::WaitForSeconds(0.5f);
//         }
//         co_await Fade(lamp);  // a nested routine runs to its end before this one goes on
//     }
//
// Parameters are copied into the coroutine frame, but a coroutine lambda's captures stay in the
// lambda object: keep that object alive while the routine runs, or pass values as parameters.
// GCC 12 miscompiles a co_await inside an if condition (the routine crashes when it resumes):
// write `const bool done = co_await other; if (done) ...` instead of `if (co_await other)`.
class [[nodiscard]] Routine final {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Shared by a routine and every routine nested in it: the innermost suspended frame and
    // what it waits for. A driver resumes `current` once `wait` is over.
    struct Context {
        std::coroutine_handle<> current;
        RoutineWait wait;
    };

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Context own;
        Context* context = &own;
        std::coroutine_handle<> continuation;  // the routine that awaits this one, if nested
        std::exception_ptr failure;

        Routine get_return_object() noexcept;
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { failure = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle_); }
    // True for an empty routine and for one that has run to its end (or failed).
    bool done() const { return !handle_ || handle_.done(); }
    // True once a driver has resumed it.
    bool started() const { return handle_ && handle_.promise().own.wait.kind != RoutineWait::Kind::Start; }
    // The failure that ended it, or null.
    std::exception_ptr failure() const { return handle_ ? handle_.promise().failure : nullptr; }

    // For drivers: the innermost frame to resume and what it waits for. Requires a routine.
    Context& context() const { return handle_.promise().own; }
    // For drivers: resumes the innermost frame once; it runs until it names its next wait or the
    // routine ends. The caller must have checked that the current wait is over.
    void Resume();

    // Awaiting a routine runs it nested: its first step at once, then its waits, and the caller
    // goes on in the same frame it ends in. Its failure is rethrown in the caller. Only a
    // routine that has not started can be nested.
    struct NestedAwaiter;
    NestedAwaiter operator co_await() && noexcept;

    // For awaiters: makes this routine run nested in `caller`, sharing its context, and returns
    // the frame to transfer to. Throws when this routine has already run.
    std::coroutine_handle<> NestIn(Handle caller);
    // For drivers: the routine's own outermost frame.
    std::coroutine_handle<> rootFrame() const { return handle_; }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    std::coroutine_handle<> await_suspend(Handle caller);
    void await_resume() const;
};

inline Routine::NestedAwaiter Routine::operator co_await() && noexcept {
    return NestedAwaiter{std::move(*this)};
}

// Awaitable that records a wait on the awaiting routine's context.
struct RoutineWaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine step.
RoutineWaitAwaiter NextFrame();
// Resumes in the first frame whose game time is at least the time of the wait plus `seconds`;
// a span of zero or less waits for the next frame.
RoutineWaitAwaiter WaitForSeconds(float seconds);

// Resumes once the operation is done (polled each frame); at once when it already is, or when
// there is none.
struct OperationAwaiter {
    std::shared_ptr<const PendingOperation> operation;
    bool await_ready() const { return !operation || operation->IsDone(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
OperationAwaiter WaitFor(std::shared_ptr<const PendingOperation> operation);

// Resumes once the predicate holds (polled each frame); at once when it already does. A
// predicate that throws fails the routine.
struct ConditionAwaiter {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle handle);
    void await_resume() const noexcept {}
};
ConditionAwaiter WaitUntil(std::function<bool()> condition);

// Lets a driving routine run another routine one step at a time: `co_await StepOf(inner)`
// resumes `inner` until it names its next wait, waits for that same thing, and yields true.
// When `inner` ends instead, it yields false at once (and rethrows the failure that ended it).
// A routine nested in `inner` counts as one step, however many waits it makes. Task uses this,
// as it must look at its flags between the steps of the routine it wraps.
struct StepAwaiter {
    Routine& routine;
    bool stepped = false;
    Routine helper;
    bool await_ready() const noexcept { return routine.done(); }
    std::coroutine_handle<> await_suspend(Routine::Handle driver);
    bool await_resume() const;
};
StepAwaiter StepOf(Routine& routine);

}  // namespace engine

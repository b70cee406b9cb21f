#include "engine/core/Routine.hpp"

#include <stdexcept>

namespace engine {
namespace {

void SetWait(Routine::Context& context, std::coroutine_handle<> frame, RoutineWait wait) {
    context.current = frame;
    context.wait = std::move(wait);
}

RoutineWait WaitOfKind(RoutineWait::Kind kind) {
    RoutineWait wait;
    wait.kind = kind;
    return wait;
}

}  // namespace

Routine Routine::promise_type::get_return_object() noexcept {
    Handle handle = Handle::from_promise(*this);
    own.current = handle;
    return Routine(handle);
}

void Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    if (!promise.continuation)
        return;  // a root routine: its driver sees it done
    // Hand control back to the driver, which resumes the caller at once; this keeps the stack
    // flat and lets a stepping driver look at its flags between the caller's steps.
    RoutineWait& wait = promise.context->wait;
    promise.context->current = promise.continuation;
    wait.kind = RoutineWait::Kind::Resume;
    wait.armed = false;
    wait.routine.reset();
    wait.operation.reset();
    wait.condition = nullptr;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

void Routine::Resume() {
    context().current.resume();
}

std::coroutine_handle<> Routine::NestIn(Handle caller) {
    if (started())
        throw std::logic_error("a routine that has already run cannot be awaited as a nested routine");
    promise_type& promise = handle_.promise();
    promise.continuation = caller;
    promise.context = caller.promise().context;
    promise.context->current = handle_;
    return handle_;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle caller) {
    return child.NestIn(caller);
}

void Routine::NestedAwaiter::await_resume() const {
    if (std::exception_ptr failure = child.failure())
        std::rethrow_exception(failure);
}

void RoutineWaitAwaiter::await_suspend(Routine::Handle handle) {
    SetWait(*handle.promise().context, handle, std::move(wait));
}

RoutineWaitAwaiter NextFrame() {
    return RoutineWaitAwaiter{WaitOfKind(RoutineWait::Kind::NextFrame)};
}

RoutineWaitAwaiter WaitForSeconds(float seconds) {
    if (!(seconds > 0.0f))
        return NextFrame();
    RoutineWait wait = WaitOfKind(RoutineWait::Kind::Seconds);
    wait.seconds = seconds;
    return RoutineWaitAwaiter{std::move(wait)};
}

void OperationAwaiter::await_suspend(Routine::Handle handle) {
    RoutineWait wait = WaitOfKind(RoutineWait::Kind::Operation);
    wait.operation = operation;
    SetWait(*handle.promise().context, handle, std::move(wait));
}

OperationAwaiter WaitFor(std::shared_ptr<const PendingOperation> operation) {
    return OperationAwaiter{std::move(operation)};
}

void ConditionAwaiter::await_suspend(Routine::Handle handle) {
    RoutineWait wait = WaitOfKind(RoutineWait::Kind::Condition);
    wait.condition = condition;
    SetWait(*handle.promise().context, handle, std::move(wait));
}

ConditionAwaiter WaitUntil(std::function<bool()> condition) {
    return ConditionAwaiter{std::move(condition)};
}

namespace {

RoutineWaitAwaiter SameWait(const RoutineWait& wait) {
    RoutineWait copy = wait;
    copy.armed = false;
    return RoutineWaitAwaiter{std::move(copy)};
}

// One step of `inner`, run nested in the driver: the driver waits for whatever the innermost
// frame of `inner` waits for. The step ends when `inner` itself is back in charge, its own wait
// over or the routine it nested ended; `inner` is not resumed past that point.
Routine StepRoutine(Routine& inner, bool& stepped) {
    Routine::Context& context = inner.context();
    const std::coroutine_handle<> root = inner.rootFrame();
    // A step broken off earlier (its driver destroyed mid-wait): finish that wait first.
    if (context.current != root && context.wait.kind != RoutineWait::Kind::Resume)
        co_await SameWait(context.wait);
    for (;;) {
        inner.Resume();
        if (inner.done()) {
            if (std::exception_ptr failure = inner.failure())
                std::rethrow_exception(failure);
            co_return;
        }
        if (context.wait.kind != RoutineWait::Kind::Resume)
            co_await SameWait(context.wait);
        if (context.current == root) {
            stepped = true;
            co_return;
        }
    }
}

}  // namespace

std::coroutine_handle<> StepAwaiter::await_suspend(Routine::Handle driver) {
    helper = StepRoutine(routine, stepped);
    return helper.NestIn(driver);
}

bool StepAwaiter::await_resume() const {
    if (std::exception_ptr failure = helper ? helper.failure() : routine.failure())
        std::rethrow_exception(failure);
    return stepped;
}

StepAwaiter StepOf(Routine& routine) {
    return StepAwaiter{routine};
}

}  // namespace engine

#pragma once

namespace GameLib::Utils {

// A pool of reusable T: take one, give it back, drop the idle ones.
template <class T>
class Pool {
public:
    virtual ~Pool() = default;

    virtual T Get() = 0;
    virtual void Put(T t) = 0;
    // Forgets the idle objects; with destroy set, an implementation also destroys them.
    virtual void Clear(bool destroy) = 0;

protected:
    Pool() = default;
    Pool(const Pool&) = default;
    Pool& operator=(const Pool&) = default;
};

}  // namespace GameLib::Utils

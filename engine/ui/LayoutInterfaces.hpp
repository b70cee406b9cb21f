#pragma once

#include "engine/math/Rect.hpp"

namespace engine {

// What a widget tells the layout about its size along each axis. A negative value means
// "no opinion". Layout groups and content size fitters ask through LayoutUtility, which lets the
// component with the highest layoutPriority on an object speak for it.
class ILayoutElement {
public:
    // Called children first, before the sizes are read; a group collects its children here.
    virtual void CalculateLayoutInputHorizontal() = 0;
    virtual void CalculateLayoutInputVertical() = 0;
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    virtual int layoutPriority() const = 0;

protected:
    ~ILayoutElement() = default;
};

// A component whose children (or whose own object) the layout places: layout groups and
// content size fitters. The canvas runs a controller when something marked it dirty (a child
// came or went, its rectangle changed size, a text changed), widths first, then heights.
class LayoutController {
public:
    // Parents first: sets the rectangles along x (then along y) from the collected input.
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    bool layoutDirty() const { return layoutDirty_; }
    void MarkLayoutDirty() { layoutDirty_ = true; }
    // The rebuilder clears it as it runs the controller.
    void ClearLayoutDirty() {
        layoutDirty_ = false;
        rebuilt_ = true;
    }

    // The canvas calls this on every update with the object's current rectangle, so a
    // controller can mark itself dirty when what it was laid out against has changed.
    virtual void DetectLayoutChanges(const Rect& rect) { (void)rect; }

    virtual ~LayoutController() = default;

protected:
    LayoutController() = default;

    // True once after each rebuild: what the controller sees next is its own doing, the new
    // state to compare later changes with.
    bool TakeRebuilt() {
        const bool was = rebuilt_;
        rebuilt_ = false;
        return was;
    }

private:
    bool layoutDirty_ = true;
    bool rebuilt_ = false;
};

// A controller that places its children (as opposed to sizing its own object).
class ILayoutGroup {
protected:
    ~ILayoutGroup() = default;
};

// A child that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual bool ignoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace engine

#pragma once

namespace plat {

// Root of every platform object; list items refer to objects of this kind.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

}  // namespace plat

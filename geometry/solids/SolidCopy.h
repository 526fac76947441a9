// Copies of solids that keep their class and fields, for shapes that copy
// their children.
#pragma once

class MGeometryElement;

// A new copy of a solid figure of the same class; null for anything else.
MGeometryElement* copySolid(MGeometryElement const& element);

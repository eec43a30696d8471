// The source the precompiled headers are built with; it holds nothing.

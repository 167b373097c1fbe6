"""One module per model: each has a build() that returns a Model."""

-- What the server answers each client module about its version: a message that ends it, and how
-- often to ask again (milliseconds, 0 = never).
CREATE TABLE control_version (
    idmodulo     text PRIMARY KEY,
    mensaje      text NOT NULL DEFAULT '',
    intervalo    integer NOT NULL DEFAULT 60000 CHECK (intervalo BETWEEN 0 AND 65535),
    versionminima text
);

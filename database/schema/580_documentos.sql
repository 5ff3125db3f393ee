-- Documents attached to batches, articles and orders live on the document store; their numbers come from
-- one correlative per kind ('DocLo' batch and article documents, 'DocPE' order documents).
CREATE TABLE documentos_correlativos (
    tipo      text PRIMARY KEY,
    siguiente integer NOT NULL DEFAULT 1 CHECK (siguiente > 0)
);
INSERT INTO documentos_correlativos (tipo) VALUES ('DocLo'), ('DocPE');

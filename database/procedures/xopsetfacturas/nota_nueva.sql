-- A new note for its user to build; its id.
CREATE OR REPLACE FUNCTION nota_nueva(p_usuario text) RETURNS integer LANGUAGE sql AS $$
    INSERT INTO ventasnotacredito (idusuario, estado) VALUES (p_usuario, 'B') RETURNING idncr
$$;

-- Why an agency's warehouses or series may not be changed (NULL when they may): the right VC16, then the
-- agency, whose row is locked so two workstations ticking the same item go one after the other.
CREATE OR REPLACE FUNCTION motivo_asignacion_agencia(p_usuario text, p_idagencia integer)
RETURNS text LANGUAGE plpgsql AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC16') THEN RETURN texto_sin_acceso('VC16'); END IF;
    PERFORM 1 FROM ventasagencias WHERE idagencia = p_idagencia FOR UPDATE;
    IF NOT FOUND THEN RETURN 'LA AGENCIA NO EXISTE'; END IF;
    RETURN NULL;
END $$;

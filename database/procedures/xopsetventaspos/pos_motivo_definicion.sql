-- Why a user may not store a definition ('' when he may): the catalog's right, then its values.
CREATE OR REPLACE FUNCTION pos_motivo_definicion(p_usuario text, p_descripcion text, p_tipo text, p_negativos text,
                                                 p_aumento numeric, p_estado text) RETURNS text LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT usuario_tiene_acceso(p_usuario, 'VC17') THEN
        RETURN texto_sin_acceso('VC17');
    END IF;
    RETURN pos_revisar_definicion(p_descripcion, p_tipo, p_negativos, p_aumento, p_estado);
END $$;

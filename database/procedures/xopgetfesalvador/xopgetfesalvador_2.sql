-- El Salvador establishment types, for a choice list.
CREATE OR REPLACE FUNCTION xopgetfesalvador_2()
RETURNS TABLE ("IdTipoE" text, "TipoEstablecimiento" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtipoe, t.tipoestablecimiento FROM fesv_tipos_establecimiento t ORDER BY t.idtipoe;
END $$;

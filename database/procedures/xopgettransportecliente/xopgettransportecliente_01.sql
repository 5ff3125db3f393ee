-- Every external transport firm, by code.
CREATE OR REPLACE FUNCTION xopgettransportecliente_01()
RETURNS TABLE ("IdTran" integer, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtran, t.nombre FROM transporte_cliente t ORDER BY t.idtran;
END $$;

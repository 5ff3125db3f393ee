-- The order form's transport firms, by name.
CREATE OR REPLACE FUNCTION xopgetpedidos_tr()
RETURNS TABLE ("IdTran" integer, "Nombre" text) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT t.idtran, t.nombre FROM transporte_cliente t ORDER BY t.nombre, t.idtran;
END $$;

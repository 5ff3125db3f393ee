CREATE OR REPLACE FUNCTION xopgetdocumentos_04(p_idlote integer, p_idopciondoc integer, p_idarticulo text)
RETURNS TABLE ("IdProveedor" text, "Proveedor" text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT p.idproveedor, p.nombre FROM proveedores p ORDER BY p.nombre;
END $$;

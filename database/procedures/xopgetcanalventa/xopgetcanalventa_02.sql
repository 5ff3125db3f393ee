-- One sales channel with its audit.
CREATE OR REPLACE FUNCTION xopgetcanalventa_02(p_idcanalventa integer)
RETURNS TABLE ("Codigo" text, "CanalVenta" text, "IdUsuarioCrea" text, "FechaCrea" timestamp, "IdUsuarioModifica" text,
               "FechaModifica" timestamp) LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM sesion_usuario();
    RETURN QUERY SELECT x.codigo, x.canalventa, x.idusuariocrea, x.fechacrea, x.idusuariomodifica, x.fechamodifica
                   FROM canalventa x WHERE x.idcanalventa = p_idcanalventa;
END $$;
